/*
 * Builds two separate aids: a tip banner near the top of the screen, and a set of staged effects
 * for recordings. Each effect is a Feedback on its own child object, made by Moment at one shared
 * point and then given parts such as floating text, confetti, sound or haptics. The two control
 * components receive references to what was built, and it is through these that they reach the
 * banner and the effects.
 */
#include "content/ui/FeedbackMoments.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/FloatTextPart.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/GameTip.h"
#include "game/ui/VideoMomentsControl.h"

namespace content {

namespace {

using engine::Color;
namespace palette = popup::palette;

// Over the box, where the day's own praise appears.
constexpr engine::Vector3 kMomentPoint{0.0f, 1.6f, 0.0f};

engine::Feedback* Moment(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  // Sets the position itself, not an offset from the parent, so that every moment starts at the
  // same point.
  object->GetTransform()->SetPosition(kMomentPoint);
  return object->AddComponent<engine::Feedback>();
}

}  // namespace

game::GameTip* BuildGameTip(engine::Transform* screens) {
  engine::GameObject* holder = screens::MakeScreenPanel("GameTip", screens);
  auto* tip = holder->AddComponent<game::GameTip>();
  engine::Image* banner = popup::Panel(kGameTipBannerName, holder->GetTransform(), {0.0f, 0.0f}, {900.0f, 110.0f},
                                       Color::Hex(0x6D4C41, 0.85f), 55.0f);
  // Anchored to the middle of the top edge and 300 units down, so the banner keeps its distance
  // from that edge on screens of different heights.
  screens::Pin(banner, {0.5f, 1.0f}, {0.0f, -300.0f});
  tip->bg = banner;
  tip->infoText = popup::Label("Info", banner->GetTransform(), "", {0.0f, 0.0f}, {880.0f, 110.0f}, 46, Color::White(), true);
  return tip;
}

game::VideoMomentsControl* BuildVideoMoments() {
  engine::GameObject* root = engine::World::Current().CreateGameObject("VideoMomentsControl");
  auto* moments = root->AddComponent<game::VideoMomentsControl>();
  engine::Transform* at = root->GetTransform();

  engine::Feedback* perfect = Moment("Perfect_FB", at);
  perfect->AddPart<engine::FloatTextPart>("完美", palette::Gold, 1.2f, 0.6f, 0.45f);
  perfect->AddPart<engine::ConfettiPart>();
  perfect->AddPart<engine::SoundPart>("chime", 0.9f);
  moments->Perfect_FB = perfect;

  engine::Feedback* cross = Moment("X_FB", at);
  cross->AddPart<engine::FloatTextPart>("×", Color::Hex(0xE53935), 0.9f, 0.3f, 0.6f);
  cross->AddPart<engine::SoundPart>("whoosh", 0.8f);
  moments->X_FB = cross;

  engine::Feedback* fail = Moment("Fail_FB", at);
  fail->AddPart<engine::SoundPart>("whoosh", 0.9f, 0.7f, 0.75f);
  fail->AddPart<engine::HapticPart>(0.8f, 0.2f);
  moments->Fail_FB = fail;
  // The failure text is a feedback apart from the failure sound and haptics, so either can be
  // played without the other.
  engine::Feedback* failText = Moment("FailText_FB", at);
  failText->AddPart<engine::FloatTextPart>("再试一次", palette::Cocoa, 1.5f, 0.3f, 0.35f);
  moments->FailText_FB = failText;

  engine::Feedback* win = Moment("Win_FB", at);
  win->AddPart<engine::ConfettiPart>();
  win->AddPart<engine::SoundPart>("success", 0.9f);
  moments->Win_FB = win;
  // The moments are children of this root, so keeping the root through scene loads keeps them and
  // the references to them as well.
  engine::DontDestroyOnLoad(root);
  return moments;
}

}  // namespace content
