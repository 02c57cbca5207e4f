#include "content/boxes/BoxFeedback.h"

#include "content/ui/ScreenCanvas.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/FloatTextPart.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/placement/OutsideFoodReturner.h"
#include "game/placement/OverFlowCollider.h"

#include <string>

namespace content {
namespace {

// E5 falling to C5 on soft triangles through a low-pass: an "oops", gentle enough to hear often.
std::shared_ptr<engine::AudioClip> Nudge() {
  engine::ToneGenerator synth;
  synth.Add({.duration = 0.12f, .frequency = engine::ToneGenerator::NoteFrequency(76),
             .waveform = engine::Waveform::Triangle, .volume = 0.4f, .attack = 0.006f, .decay = 20, .cutoff = 2400});
  synth.Add({.start = 0.09f, .duration = 0.26f, .frequency = engine::ToneGenerator::NoteFrequency(72),
             .waveform = engine::Waveform::Triangle, .volume = 0.4f, .attack = 0.006f, .decay = 12, .cutoff = 2000});
  return synth.Render(kNudgeClip);
}

void RegisterNudge() {
  if (!engine::Resources::Has<engine::AudioClip>(kNudgeClip)) {
    engine::Resources::RegisterLoader<engine::AudioClip>(kNudgeClip, Nudge);
  }
}

// The message stands over the back of the box, below the praise word, in front of everything in
// play. Each volume has its own, all in one place, so one volume clearing does not hide another's.
engine::GameObject* AddMessage(engine::Transform* canvas, std::size_t index) {
  engine::GameObject* pill = engine::CreateUiObject("OverflowMessage_" + std::to_string(index), canvas);
  auto* rect = pill->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetAnchoredPosition({0.0f, -700.0f});
  rect->SetSizeDelta({520.0f, 140.0f});
  auto* background = pill->AddComponent<engine::Image>();
  background->SetColor(engine::Color::Hex(0xFF6B6B));
  background->SetCornerRadius(70.0f);
  background->SetRaycastTarget(false);
  engine::GameObject* label = engine::CreateUiObject("Text", pill->GetTransform());
  label->GetComponent<engine::RectTransform>()->Stretch();
  auto* text = label->AddComponent<engine::Text>();
  text->SetText(kOverflowMessageText);
  text->SetFontSize(72);
  text->SetBold(true);
  text->SetColor(engine::Color::White());
  text->SetOutline(engine::Color::Hex(0xC92A2A), 4.0f);
  text->SetRaycastTarget(false);
  pill->SetActive(false);
  return pill;
}

}  // namespace

void AddOverflowWarnings(engine::GameObject& root, const std::vector<game::OverFlowCollider*>& volumes) {
  if (volumes.empty()) return;
  RegisterNudge();
  engine::Canvas* canvas = screens::MakeScreenCanvas("OverflowWarnings", root.GetTransform(), screens::kChannelPanelsOrder);
  for (std::size_t i = 0; i < volumes.size(); ++i) {
    engine::GameObject* message = AddMessage(canvas->GetGameObject()->GetTransform(), i);
    auto* warning = volumes[i]->GetGameObject()->AddComponent<engine::Feedback>();
    warning->AddPart<engine::ScalePunchPart>(message->GetTransform(), engine::Vector3(0.25f), 0.35f);
    warning->AddPart<engine::SoundPart>(kNudgeClip, 0.7f);
    // Two short pulses: a buzz, not a knock.
    warning->AddPart<engine::HapticPart>(0.7f, 0.06f);
    warning->AddPart<engine::HapticPart>(0.7f, 0.06f)->SetDelay(0.11f);
    volumes[i]->overflowText_Gobj = message;
    volumes[i]->overflow_FB = warning;
  }
}

void AddOutsideFoodReturner(engine::GameObject& root, const BoxModel& model) {
  RegisterNudge();
  auto* returner = root.AddComponent<game::OutsideFoodReturner>();
  returner->innerSize = model.inner;
  returner->wallHeight = model.wallHeight;
  auto* returned = root.AddComponent<engine::Feedback>();
  returned->AddPart<engine::FloatTextPart>(kFoodReturnedText, engine::Color::Hex(0xFFF3E0), 1.3f, 0.5f, 0.22f)
      ->SetOffset({0.0f, 0.3f, 0.0f});
  returned->AddPart<engine::SoundPart>(kNudgeClip, 0.6f, 0.9f, 0.9f);
  returner->foodReturned_FB = returned;
}

}  // namespace content
