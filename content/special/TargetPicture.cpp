/*
 * Draws a special level's layout as a flat plan on a card and sets up the hint beside it.
 * BuildTargetPicture finds one scale from box units to canvas units, draws the floor with it, and
 * passes it to DrawTarget for the pieces, so positions and sizes stay in proportion. The
 * components added at the end sit on the canvas and are given the card and the hint to work on.
 */
#include "content/special/TargetPicture.h"

#include "content/special/SpecialItemLook.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/special/TargetImageShower.h"
#include "game/special/TutorialSpecialLvl.h"

#include <fmt/format.h>

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// Over the play screen, under the channel panels and every pop-up.
constexpr int kPictureCanvasOrder = screens::kChannelPanelsOrder - 2;
constexpr Vector2 kCardSize{330.0f, 330.0f};
// Comes to (-345, 660) from the canvas centre, so the card covers x -510 to -180 and y 495 to 825.
// The 165 is half of kCardSize.x; change them together to keep the left margin.
constexpr Vector2 kCardCentre{-540.0f + 30.0f + 165.0f, 960.0f - 300.0f};

// The anchors are set first because the position is measured from them.
engine::GameObject* Anchored(engine::GameObject* object, Vector2 centre) {
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition(centre);
  return object;
}

// Scales the three colour channels and leaves alpha alone: 0.3 keeps 70 percent of each.
Color Darker(Color c, float by) { return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a}; }

// One target as seen from above: a disc or a rounded card in the item's colour, with a darker rim.
void DrawTarget(engine::Transform* floor, const SpecialTarget& target, float unitsPerMetre, int index) {
  const SpecialItemShape& shape = ShapeOf(target.item);
  // Pieces are drawn upright only, so the yaw is rounded to a quarter turn and decides whether
  // width and depth swap. Yaw 270 leaves 90 after fmod and swaps; 200 leaves 20, which is 70 away
  // from 90, and does not; exactly 45 does not either.
  const bool across = std::abs(std::fmod(std::abs(target.yaw), 180.0f) - 90.0f) < 45.0f;
  Vector2 size{shape.size.x, shape.size.z};
  if (across) size = {size.y, size.x};
  size *= unitsPerMetre;
  // The box's z becomes the picture's y, so what lies further back is drawn higher.
  const Vector2 at{target.at.x * unitsPerMetre, target.at.z * unitsPerMetre};
  // Half the shorter side turns a square panel into a disc; other shapes get only softened
  // corners.
  const float radius = shape.round ? std::min(size.x, size.y) * 0.5f : std::min(size.x, size.y) * 0.18f;
  const std::string name = fmt::format("Piece{}_{}", index, game::ToString(target.item));
  // Drawn before the piece so that the piece covers its middle. Six units larger leaves a rim of 3
  // on each side, and the radius grows by the same 3 to keep the corners parallel.
  popup::Panel(name + "_Rim", floor, at, size + Vector2(6.0f), Darker(shape.main, 0.3f), radius + 3.0f);
  popup::Panel(name, floor, at, size, shape.main, radius);
}

}  // namespace

void BuildTargetPicture(engine::GameObject& box, const SpecialLayout& layout, Vector2 boxFloor) {
  engine::Canvas* canvas = popup::MakeCanvas("SpecialLevelCanvas", box.GetTransform(), kPictureCanvasOrder);
  engine::Transform* root = canvas->GetTransform();

  engine::Image* card = popup::Panel(kTargetPictureName, root, kCardCentre, kCardSize, popup::palette::Cream, 28.0f);
  Anchored(card->GetGameObject(), kCardCentre);
  engine::Transform* cardTransform = card->GetTransform();
  popup::Label("Caption", cardTransform, layout.caption.empty() ? std::string("照着摆") : layout.caption,
               {0.0f, kCardSize.y * 0.5f - 34.0f}, {kCardSize.x - 20.0f, 50.0f}, 34, popup::palette::Cocoa, true);
  // The box floor seen from above, as large as the card leaves room for; the front of the box is
  // at the bottom, as the player sees it.
  const float unitsPerMetre = std::min((kCardSize.x - 50.0f) / boxFloor.x, (kCardSize.y - 110.0f) / boxFloor.y);
  // The tighter direction sets the scale. A floor of 2 by 2 could take 140 units across but only
  // 110 in depth, so it is drawn 220 by 220. Both sides of boxFloor must be above zero, since the
  // scale divides by them.
  const Vector2 floorSize = boxFloor * unitsPerMetre;
  engine::Image* floor = popup::Panel("BoxFloor", cardTransform, {0.0f, -24.0f}, floorSize, Color::Hex(0xF7E6D5), 16.0f);
  // Created after the floor, then moved to the floor's place among the siblings so it is drawn
  // behind it, leaving a border of 8 units all round.
  popup::Panel("BoxRim", cardTransform, {0.0f, -24.0f}, floorSize + Vector2(16.0f), popup::palette::Pink, 22.0f)
      ->GetTransform()
      ->SetSiblingIndex(floor->GetTransform()->GetSiblingIndex());
  // Runs on across the layers, so piece names stay unique even when an item appears twice.
  int index = 0;
  for (const SpecialLayer& layer : layout.layers)
    for (const SpecialTarget& target : layer.targets) DrawTarget(floor->GetTransform(), target, unitsPerMetre, index++);

  auto* shower = canvas->GetGameObject()->AddComponent<game::TargetImageShower>();
  shower->targetImage = card->GetGameObject();
  auto* cheer = canvas->GetGameObject()->AddComponent<engine::Feedback>();
  cheer->AddPart<engine::SoundPart>("chime", 0.7f, 1.0f, 1.15f);
  // Punching the card moves the floor and the pieces with it, as they are its children.
  cheer->AddPart<engine::ScalePunchPart>(cardTransform, engine::Vector3(0.12f), 0.3f);
  shower->placed_FB = cheer;

  engine::Image* hint = popup::Panel(kSpecialHintName, root, {150.0f, 700.0f}, {600.0f, 96.0f}, Color(1, 1, 1, 0.9f), 48.0f);
  popup::Label("HintText", hint->GetTransform(), kSpecialHintText, {0.0f, 0.0f}, {580.0f, 80.0f}, 34, popup::palette::Cocoa, true);
  auto* tutorial = canvas->GetGameObject()->AddComponent<game::TutorialSpecialLvl>();
  tutorial->specialItemsTuts.emplace_back(hint->GetGameObject());
}

}  // namespace content
