#include "content/boxes/BoxFeedback.h"

#include "content/foods/FoodTray.h"
#include "content/ui/CanvasGroupFadePart.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

struct MessageLook {
  engine::Vector2 anchor;  // a point of the screen, as a fraction
  engine::Vector2 offset;  // of the message's centre from it, canvas units
  engine::Vector2 size;
  engine::Color fill, outline;
};

// A rounded pill with a bold white line of text, catching no touches.
engine::GameObject* AddMessage(engine::Transform* canvas, const std::string& name, const char* text,
                               const MessageLook& look) {
  engine::GameObject* pill = engine::CreateUiObject(name, canvas);
  screens::Pin(pill->GetComponent<engine::RectTransform>(), look.anchor, look.offset);
  pill->GetComponent<engine::RectTransform>()->SetSizeDelta(look.size);
  auto* background = pill->AddComponent<engine::Image>();
  background->SetColor(look.fill);
  background->SetCornerRadius(look.size.y * 0.5f);
  background->SetRaycastTarget(false);
  engine::GameObject* label = engine::CreateUiObject("Text", pill->GetTransform());
  label->GetComponent<engine::RectTransform>()->Stretch();
  auto* line = label->AddComponent<engine::Text>();
  line->SetText(text);
  line->SetFontSize(static_cast<int>(look.size.y * 0.5f));
  line->SetBold(true);
  line->SetColor(engine::Color::White());
  line->SetOutline(look.outline, 4.0f);
  line->SetRaycastTarget(false);
  return pill;
}

// Over the back of the box, below the praise word. Each volume has its own message, all in one
// place, so one volume clearing does not hide another's.
void AddOverflowWarnings(engine::Transform* canvas, const std::vector<game::OverFlowCollider*>& volumes) {
  const MessageLook look{{0.5f, 1.0f}, {0.0f, -700.0f}, {520.0f, 140.0f}, engine::Color::Hex(0xFF6B6B),
                         engine::Color::Hex(0xC92A2A)};
  for (std::size_t i = 0; i < volumes.size(); ++i) {
    engine::GameObject* message = AddMessage(canvas, "OverflowMessage_" + std::to_string(i), kOverflowMessageText, look);
    message->SetActive(false);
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

// The note stands just over the tray, where the food shows again, and fades after a moment.
void AddOutsideFoodReturner(engine::GameObject& root, engine::Transform* canvas, const BoxModel& model) {
  auto* returner = root.AddComponent<game::OutsideFoodReturner>();
  returner->innerSize = model.inner;
  returner->wallHeight = model.wallHeight;
  const MessageLook look{{0.5f, kTrayViewport.y + kTrayViewport.height}, {0.0f, 200.0f}, {700.0f, 110.0f},
                         engine::Color::Hex(0xFFA94D), engine::Color::Hex(0xD9480F)};
  engine::GameObject* note = AddMessage(canvas, "FoodReturnedNote", kFoodReturnedText, look);
  auto* group = note->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetBlocksRaycasts(false);
  auto* returned = root.AddComponent<engine::Feedback>();
  const auto latestFade = std::make_shared<int>(0);
  returned->AddPart<CanvasGroupFadePart>(group, 1.0f, 0.08f, latestFade);
  returned->AddPart<engine::ScalePunchPart>(note->GetTransform(), engine::Vector3(0.2f), 0.35f);
  returned->AddPart<engine::SoundPart>(kNudgeClip, 0.6f, 0.9f, 0.9f);
  returned->AddPart<CanvasGroupFadePart>(group, 0.0f, 0.4f, latestFade)->SetDelay(1.4f);
  returner->foodReturned_FB = returned;
}

}  // namespace

void AddBoxFeedback(engine::GameObject& root, const BoxModel& model, const std::vector<game::OverFlowCollider*>& volumes) {
  if (!engine::Resources::Has<engine::AudioClip>(kNudgeClip)) {
    engine::Resources::RegisterLoader<engine::AudioClip>(kNudgeClip, Nudge);
  }
  engine::Canvas* canvas = screens::MakeScreenCanvas("BoxMessages", root.GetTransform(), screens::kChannelPanelsOrder);
  engine::Transform* messages = canvas->GetGameObject()->GetTransform();
  AddOverflowWarnings(messages, volumes);
  AddOutsideFoodReturner(root, messages, model);
}

}  // namespace content
