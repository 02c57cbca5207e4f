/*
 * Assembles the objects that let a player place food, and wires them to each other through their
 * public fields. One root carries the input and the placer; its children hold the picking rays,
 * one preview for each placement mode and the HUD. The catalogue feeds both sides: each record
 * gives the placer a real food prefab and gives the preview of its mode a hidden ghost. The HUD is
 * built last because it fills fields of the placer and the raycast, which must exist by then.
 */
#include "content/foods/PlacementRig.h"

#include "content/foods/FingertipMarker.h"
#include "content/foods/FoodPrefabs.h"
#include "content/ui/CanvasGroupFadePart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonSound.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/PlacementProjections.h"
#include "game/placement/PlacementProjectors.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/TagsAndLayers.h"

#include <string>

namespace content {
namespace {

using game::TagsAndLayers;

engine::GameObject* Child(engine::Transform* parent, const std::string& name) {
  return engine::World::Current().CreateGameObject(name, parent);
}

// Both anchors sit on one point, so the size delta is the element's plain size in canvas units and
// the position counts from that point. Anchor (0, 1) with position (110, -260) means 110 right of
// and 260 below the parent's top left corner.
engine::RectTransform* UiChild(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* object = Child(parent, name);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// Text ignores raycasts, so a caption never takes the touch meant for the button under it. The
// brown outline is a default that callers may replace afterwards.
engine::Text* AddText(engine::GameObject* object, const std::string& text, int fontSize, engine::Color color) {
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  label->SetOutline(engine::Color::Hex(0x8D4B2B), 3.0f);
  return label;
}

// A white tile with its icon over its word, both in a deep orange that reads at a glance.
engine::GameObject* AddButton(engine::Transform* canvas, const std::string& name, const std::string& icon,
                              const std::string& caption, engine::Vector2 position) {
  constexpr engine::Color kInk = engine::Color::Hex(0xA63D0A);
  engine::RectTransform* rect = UiChild(canvas, name, {0.0f, 1.0f}, position, {150, 150});
  auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
  image->SetColor(engine::Color::White());
  image->SetCornerRadius(40.0f);
  rect->GetGameObject()->AddComponent<engine::Button>();
  rect->GetGameObject()->AddComponent<game::ButtonSound>();
  engine::RectTransform* glyph = UiChild(rect->GetTransform(), "Icon", {0.5f, 0.5f}, {0, 18}, {150, 90});
  // The default outline is cleared here and on the word below, since the deep ink already stands
  // out on white.
  AddText(glyph->GetGameObject(), icon, 72, kInk)->SetOutline(engine::Color::Clear(), 0.0f);
  engine::RectTransform* label = UiChild(rect->GetTransform(), "Label", {0.5f, 0.5f}, {0, -44}, {150, 50});
  engine::Text* word = AddText(label->GetGameObject(), caption, 34, kInk);
  word->SetOutline(engine::Color::Clear(), 0.0f);
  word->SetBold(true);
  rect->GetGameObject()->SetActive(false);  // shown after the first food of a level
  return rect->GetGameObject();
}

// Needs out.raycast to be set already, because the hand icon is handed to it at the end. Apart
// from the HUD root, which goes into the result, the widgets are reached through the placer and
// the raycast.
void BuildHud(engine::Transform* parent, game::FoodPlacer& placer, PlacementRigObjects& out) {
  engine::GameObject* canvasObject = Child(parent, "PlacementHud");
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
  // Positions and sizes below are in units of this 1080 by 2400 layout and scale with the screen.
  canvas->SetReferenceResolution({1080, 2400});
  canvas->SetSortingOrder(5);
  out.hud = canvasObject;
  engine::Transform* t = canvasObject->GetTransform();

  // The object's name comes from the player input's own constant, so the button and the input
  // cannot drift apart; a literal here could. The two tiles are 150 wide with centres 180 apart,
  // which leaves a gap of 30.
  placer.undoUIGobj = AddButton(t, game::PlayerInput::kUndoButtonName, "↶", "撤销", {110, -260});
  placer.reloadUIGobj = AddButton(t, "Reload Button", "↺", "重置", {290, -260});

  engine::RectTransform* label = UiChild(t, "LevelLabel", {0.5f, 1.0f}, {0, -400}, {700, 120});
  placer.progressionIndicationText = AddText(label->GetGameObject(), "", 72, engine::Color::White());
  // The placer gets both the text and its object, so it can change the words and show or hide the
  // label separately. The label starts empty and inactive.
  placer.progressionIndicationGobj = label->GetGameObject();
  label->GetGameObject()->SetActive(false);

  // The word stands over the raised lid, clear of the foods, pops in and fades after a moment, so
  // it praises this stroke and does not linger over the next one.
  engine::RectTransform* praise = UiChild(t, "PraiseWord", {0.5f, 1.0f}, {0, -420}, {1000, 240});
  placer.perfection_text = AddText(praise->GetGameObject(), "", 150, engine::Color::Hex(0xFFE066));
  placer.perfection_text->SetOutline(engine::Color::Hex(0xD9480F), 7.0f);
  placer.perfection_text->SetShadow(engine::Color::Hex(0x8D4B2B, 0.45f), {0.0f, -8.0f});
  placer.perfection_text->SetBold(true);
  auto* praiseGroup = praise->GetGameObject()->AddComponent<engine::CanvasGroup>();
  // Unlike the level label, the praise word stays active and is hidden by its alpha alone, which
  // the feedback below raises and lowers. Blocking raycasts is off so the invisible 1000 by 240
  // area does not swallow touches.
  praiseGroup->SetAlpha(0.0f);
  praiseGroup->SetBlocksRaycasts(false);
  auto* praiseFeedback = praise->GetGameObject()->AddComponent<engine::Feedback>();
  // Both fades work on the same group and are given this one counter. Keep it shared: with a
  // counter each, neither part could tell that the other had started.
  const auto latestFade = std::make_shared<int>(0);
  praiseFeedback->AddPart<CanvasGroupFadePart>(praiseGroup, 1.0f, 0.08f, latestFade);
  praiseFeedback->AddPart<engine::ScalePunchPart>(praise->GetTransform(), engine::Vector3(0.35f), 0.45f);
  praiseFeedback->AddPart<engine::SoundPart>("chime", 0.8f);
  praiseFeedback->AddPart<engine::HapticPart>(0.6f, 0.08f);
  // The word appears in 0.08 seconds, waits until 1.4 and then takes 0.4 to vanish, so it is gone
  // after about 1.8 seconds.
  praiseFeedback->AddPart<CanvasGroupFadePart>(praiseGroup, 0.0f, 0.4f, latestFade)->SetDelay(1.4f);
  placer.perfection_FB = praiseFeedback;

  // The hand icon the picking keeps on the pointer: a soft ring with a warm dot, drawn over the rest.
  engine::RectTransform* hand = UiChild(t, "HandIcon", {0.0f, 0.0f}, {0, 0}, {120, 120});
  auto* ring = hand->GetGameObject()->AddComponent<engine::Image>();
  ring->SetColor(engine::Color::Hex(0xFFFFFF, 0.5f));
  // Half the side of the 120 square, which makes it a circle; the dot's 22 does the same for its
  // 44.
  ring->SetCornerRadius(60.0f);
  ring->SetRaycastTarget(false);
  engine::RectTransform* tip = UiChild(hand->GetTransform(), "Tip", {0.5f, 0.5f}, {0, 0}, {44, 44});
  auto* dot = tip->GetGameObject()->AddComponent<engine::Image>();
  dot->SetColor(engine::Color::Hex(0xFF8A65, 0.85f));
  dot->SetCornerRadius(22.0f);
  dot->SetRaycastTarget(false);
  auto* marker = hand->GetGameObject()->AddComponent<FingertipMarker>();
  // Ring and dot are separate graphics, so the marker is given both; with the ring alone the dot
  // would be left out of whatever it does.
  marker->parts = {engine::Ref<engine::Graphic>(ring), engine::Ref<engine::Graphic>(dot)};
  out.raycast->handImage = hand->GetGameObject();
}

// Ghosts are built right away and kept inactive, one row per record of the given mode. The mode
// must suit the preview that owns the rows, since GhostPrefab picks the ghost's component from the
// same field. A mode with no records leaves the rows empty.
void AddGhosts(engine::Transform* mover, const FoodCatalogue& catalogue, PlacementMode mode,
               std::vector<game::PlacementProjectionsData>& rows) {
  for (const FoodRecord& record : catalogue.Records()) {
    if (record.mode != mode) continue;
    engine::GameObject* ghost = GhostPrefab(record).Build();
    ghost->GetTransform()->SetParent(mover, false);
    ghost->SetActive(false);
    rows.push_back({record.data->Type, ghost});
  }
}

}  // namespace

PlacementRigObjects BuildPlacementRig(engine::Transform* parent, const FoodCatalogue& catalogue,
                                      engine::Vector3 boxCentre) {
  // Must come before the ghosts are built, since building one looks up its layer.
  TagsAndLayers::Register();
  PlacementRigObjects out;
  out.root = Child(parent, "FoodPlacement");
  out.input = out.root->AddComponent<game::PlayerInput>();

  out.placer = out.root->AddComponent<game::FoodPlacer>();
  for (const FoodRecord& record : catalogue.Records()) {
    // The placer gets foods of both modes; only the previews are split by mode.
    out.placer->foodPlacerData.push_back({record.data->Type, FoodPrefab(record)});
  }
  // One feedback on the rig serves all spawns, while the visible pop-in belongs to each food and
  // comes with its prefab.
  auto* spawned = out.root->AddComponent<engine::Feedback>();
  spawned->AddPart<engine::SoundPart>("pop", 0.9f, 0.5f, 0.5f);
  spawned->AddPart<engine::HapticPart>(0.3f, 0.03f);
  out.placer->foodItemSpawned_FB = spawned;

  engine::GameObject* eyes = Child(out.root->GetTransform(), "FoodPlacerRaycast");
  eyes->GetTransform()->SetPosition(boxCentre);
  out.raycast = eyes->AddComponent<game::FoodPlacerRaycast>();

  engine::GameObject* freeRoot = Child(out.root->GetTransform(), "PlacementProjections");
  // The preview component sits on the outer object and the ghosts hang under this inner one, so
  // moving the mover carries its ghosts along and leaves the preview's own object in place.
  engine::GameObject* freeMover = Child(freeRoot->GetTransform(), "Mover");
  out.freePreview = freeRoot->AddComponent<game::PlacementProjections>();
  out.freePreview->m_Transformer = freeMover->GetTransform();
  AddGhosts(freeMover->GetTransform(), catalogue, PlacementMode::Free, out.freePreview->m_PPsData);

  engine::GameObject* gridRoot = Child(out.root->GetTransform(), "PlacementProjectors");
  engine::GameObject* gridMover = Child(gridRoot->GetTransform(), "Mover");
  out.gridPreview = gridRoot->AddComponent<game::PlacementProjectors>();
  out.gridPreview->m_Transformer = gridMover->GetTransform();
  AddGhosts(gridMover->GetTransform(), catalogue, PlacementMode::Grid, out.gridPreview->m_PPsData);

  // Stays last: it reads the placer and raycast stored in the result above.
  BuildHud(out.root->GetTransform(), *out.placer, out);
  return out;
}

}  // namespace content
