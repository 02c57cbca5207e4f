/*
 * Shows a switch's state by asking for it rather than keeping a copy. AddSwitchLook builds the
 * track and knob and fills in the component; Refresh calls isOn, then recolours and moves the
 * parts. It runs on enabling and after each click while enabled, so a change made while the switch
 * was hidden shows on the next opening.
 */
#include "content/ui/SettingSwitchLook.h"

#include "content/ui/PopupKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Color;

constexpr Color kTrackOn = Color::Hex(0x2E8B5E);
constexpr Color kTrackOff = Color::Hex(0x8C817A);
constexpr Color kOffFace = Color::Hex(0xE4DED9);
constexpr engine::Vector2 kTrackSize{120.0f, 64.0f};
constexpr float kKnobSize = 52.0f;

}  // namespace

void SettingSwitchLook::OnEnable() {
  // Added after the screen's own handler, so the setting has flipped when this one runs.
  if (button) button->onClick.Add(this, &SettingSwitchLook::Refresh);
  Refresh();
}

void SettingSwitchLook::OnDisable() {
  // Pairs with the Add in OnEnable; without it each reopening would add one more Refresh per
  // click.
  if (button) button->onClick.Remove(this, &SettingSwitchLook::Refresh);
}

void SettingSwitchLook::Refresh() {
  // A look without a query counts as on.
  const bool on = !isOn || isOn();
  if (face) face->SetColor(on ? onFace : offFace);
  if (track) track->SetColor(on ? kTrackOn : kTrackOff);
  if (knob) knob->GetGameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({on ? knobTravel : -knobTravel, 0.0f});
  // Must follow the face's recolouring, because the ink is chosen from the colour the face has
  // now.
  if (caption && face) caption->SetColor(popup::CaptionInkOn(face->GetColor()));
}

void AddSwitchLook(engine::Button* button, std::function<bool()> isOn) {
  engine::GameObject* object = button->GetGameObject();
  auto* face = object->GetComponent<engine::Image>();
  const engine::Vector2 size = object->GetComponent<engine::RectTransform>()->GetSizeDelta();
  // On a 620-wide button the track's centre lands at 310 - 60 - 36 = 214, which leaves 36 units to
  // the button's right edge.
  engine::Image* track = popup::Panel("Track", object->GetTransform(), {size.x * 0.5f - kTrackSize.x * 0.5f - 36.0f, 0.0f},
                                      kTrackSize, kTrackOn, kTrackSize.y * 0.5f);
  engine::Image* knob = popup::Panel("Knob", track->GetTransform(), {}, {kKnobSize, kKnobSize}, Color::White(), kKnobSize * 0.5f);
  auto* look = object->AddComponent<SettingSwitchLook>();
  look->isOn = std::move(isOn);
  look->button = button;
  look->face = face;
  look->track = track;
  look->knob = knob;
  look->caption = object->GetComponentInChildren<engine::Text>(true);
  // The caption moves left of the track, so the two read as one line.
  if (auto* captionRect = look->caption->GetGameObject()->GetComponent<engine::RectTransform>())
    captionRect->SetAnchoredPosition({-kTrackSize.x * 0.5f, 0.0f});
  // The face's present colour becomes its "on" colour, so the button must already be coloured when
  // this is called.
  look->onFace = face->GetColor();
  look->offFace = kOffFace;
  // (120 - 52) / 2 - 6 = 28, so the knob stops 6 units short of the track's end.
  look->knobTravel = (kTrackSize.x - kKnobSize) * 0.5f - 6.0f;
}

}  // namespace content
