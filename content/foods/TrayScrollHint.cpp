/*
 * Builds a looping picture of a finger swiping left along the tray, with an arrow and a caption,
 * to show that the strip scrolls. The shapes hang under a band laid exactly over the tray's part
 * of the screen, and a single animation clip moves the finger. That clip finds its target by
 * object path, so the names and nesting used while building must match the paths in its curves.
 * The finished hint is returned inactive for its owner to show.
 */
#include "content/foods/TrayScrollHint.h"

#include "content/ui/ScreenCanvas.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace content {
namespace {

using engine::Vector2;
using engine::Vector3;

// The arrow's length and the finger's two end positions all use this, so the finger travels the
// shaft's full 460 units.
constexpr float kSwipeReach = 230.0f;  // canvas units either side of the tray's middle

// Nothing in the hint may catch a touch: the finger it points at must reach the tray.
engine::Image* AddShape(engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                        Vector2 size, engine::Color color, float cornerRadius) {
  engine::GameObject* object = engine::CreateUiObject(name, parent);
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetCornerRadius(cornerRadius);
  image->SetRaycastTarget(false);
  return image;
}

// An arrow pointing left along the tray: the way the strip moves to bring the further foods in.
void AddArrow(engine::Transform* band) {
  const engine::Color white = engine::Color::Hex(0xFFFFFF, 0.9f);
  engine::GameObject* arrow = engine::CreateUiObject("Arrow", band);
  auto* rect = arrow->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The arrow lies 70 below the band's middle, while the finger moves along the middle itself.
  rect->SetAnchoredPosition({0.0f, -70.0f});
  rect->SetSizeDelta({2.0f * kSwipeReach, 60.0f});
  constexpr float thickness = 18.0f;
  AddShape(arrow->GetTransform(), "Shaft", {0.5f, 0.5f}, {0.0f, 0.0f}, {2.0f * kSwipeReach, thickness}, white,
           thickness * 0.5f);
  for (const float turn : {35.0f, -35.0f}) {
    engine::Image* head = AddShape(arrow->GetTransform(), "Head", {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, thickness},
                                   white, thickness * 0.5f);
    // Each bar leans back from the tip at the shaft's left end.
    const float radians = glm::radians(turn);
    // Places the bar's centre half its 80 length from the tip. For 35 degrees that is about (-197,
    // 23), and going back 40 along the bar ends at (-230, 0), the shaft's left end; the other bar
    // mirrors it.
    head->GetRectTransform()->SetAnchoredPosition({-kSwipeReach + 40.0f * std::cos(radians), 40.0f * std::sin(radians)});
    head->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, turn});
  }
}

// The fingertip, drawn like the one that follows the player's own finger.
void AddFinger(engine::Transform* band) {
  // Starts where the clip's first key puts it. The name is part of the path the curves use, so
  // renaming it would leave the finger still.
  engine::Image* ring = AddShape(band, "Finger", {0.5f, 0.5f}, {kSwipeReach, 0.0f}, {150.0f, 150.0f},
                                 engine::Color::Hex(0xFFFFFF, 0.6f), 75.0f);
  // A child of the ring, so one set of curves moves, scales and hides both.
  AddShape(ring->GetTransform(), "Tip", {0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}, engine::Color::Hex(0xFF8A65, 0.95f),
           28.0f);
}

void AddLabel(engine::Transform* band) {
  // Anchored to the band's top edge and raised by 70, so the 96 tall pill sits above the tray
  // instead of over its foods.
  engine::Image* pill = AddShape(band, "Label", {0.5f, 1.0f}, {0.0f, 70.0f}, {660.0f, 96.0f},
                                 engine::Color::Hex(0x6D4C41, 0.78f), 48.0f);
  engine::GameObject* textObject = engine::CreateUiObject("Text", pill->GetTransform());
  textObject->GetComponent<engine::RectTransform>()->Stretch();
  auto* text = textObject->AddComponent<engine::Text>();
  text->SetText(kTrayScrollHintText);
  text->SetFontSize(46);
  text->SetColor(engine::Color::White());
  text->SetRaycastTarget(false);
}

// Press on the right, slide left along the arrow, lift, and again after a breath.
std::shared_ptr<engine::AnimatorController> SwipeController() {
  // The finger rests until 0.25, slides for one second, lifts by 1.45 and is hidden from 1.5,
  // which leaves a pause of 0.4 seconds before the next round.
  constexpr float loop = 1.9f;
  const Vector3 right{kSwipeReach, 0.0f, 0.0f};
  const Vector3 left{-kSwipeReach, 0.0f, 0.0f};
  auto swipe = std::make_shared<engine::AnimationClip>("TraySwipe", loop, true);
  // The last key holds the finger at the left until the loop ends, so its jump back to the right
  // happens while it is hidden.
  swipe->AddPositionCurve("Band/Finger", {{0.0f, right}, {0.25f, right}, {1.25f, left}, {loop, left}},
                          engine::Interpolation::Smooth)
      .AddScaleCurve("Band/Finger", {{0.0f, Vector3(1.25f)}, {0.25f, Vector3(1.0f)}, {1.25f, Vector3(1.0f)},
                                     {1.45f, Vector3(1.25f)}, {loop, Vector3(1.25f)}},
                     engine::Interpolation::Smooth)
      .AddActiveCurve("Band/Finger", {{0.0f, true}, {1.5f, false}});
  auto controller = std::make_shared<engine::AnimatorController>("TrayScrollHint");
  controller->AddState("Swipe", swipe);
  return controller;
}

}  // namespace

engine::GameObject* BuildTrayScrollHint(engine::Transform* parent, engine::Rect band) {
  engine::Canvas* canvas = screens::MakeScreenCanvas(kTrayScrollHintName, parent, screens::kChannelPanelsOrder);
  engine::GameObject* root = canvas->GetGameObject();
  engine::GameObject* area = engine::CreateUiObject("Band", root->GetTransform());
  auto* rect = area->GetComponent<engine::RectTransform>();
  // A band of (0, 0.09, 1, 0.2) gives anchors (0, 0.09) and (1, 0.29). With a zero size delta the
  // area fills just that part on any screen shape.
  rect->SetAnchors({band.x, band.y}, {band.x + band.width, band.y + band.height});
  rect->SetSizeDelta({0.0f, 0.0f});
  AddArrow(area->GetTransform());
  // Added after the arrow so it draws on top: the ring reaches 75 below the middle and crosses the
  // shaft.
  AddFinger(area->GetTransform());
  AddLabel(area->GetTransform());
  // The animator sits on the root, not on the finger, so the clip keeps running while it has the
  // finger switched off and can switch it on again.
  root->AddComponent<engine::Animator>()->SetController(SwipeController());
  root->SetActive(false);
  return root;
}

}  // namespace content
