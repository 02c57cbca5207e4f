#include "app/AutoplaySpecialLevel.h"

#include "app/BotSight.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/lunchbox/LunchBox.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/PlacementCollider.h"
#include "game/special/PlacementLayerCode.h"
#include "game/special/SpecialItem.h"
#include "game/special/SpecialItemPlacer.h"

#include <optional>

namespace app {
namespace {

// The target the box waits for next: the first open one of the layer being filled.
const game::PlacementCollider* NextTarget(const game::InsideBoxPlacementColliders& box) {
  const int layer = box.CurrentIndex();
  if (layer >= static_cast<int>(box.itemLayers.size())) return nullptr;
  for (const auto& target : box.itemLayers[layer].PlacementColliders)
    if (target && target->GetGameObject()->ActiveInHierarchy() &&
        target->State() != game::PlacementColliderState::ItemPlaced)
      return target.Get();
  return nullptr;
}

int CodeOf(const engine::GameObject& object) {
  const auto* code = object.GetComponent<game::PlacementLayerCode>();
  return code ? code->LayerCode().Code : -1;
}

// A tray item the target takes: of its code and, where there is one, of its own kind.
game::SpecialItem* ItemFor(const game::PlacementCollider& target, const std::vector<game::SpecialItem*>& items) {
  const std::string& name = target.GetGameObject()->GetName();
  game::SpecialItem* sameCode = nullptr;
  for (game::SpecialItem* item : items) {
    if (item->State() != game::SpecialItemState::Unpicked || CodeOf(*item->GetGameObject()) != CodeOf(*target.GetGameObject()))
      continue;
    if (name.find(game::ToString(item->Type())) != std::string::npos) return item;
    if (!sameCode) sameCode = item;
  }
  return sameCode;
}

engine::Vector3 CentreOf(const engine::GameObject& object) {
  if (const auto* volume = object.GetComponent<engine::BoxCollider>())
    return object.GetTransform()->TransformPoint(volume->GetCenter());
  return object.GetTransform()->GetPosition();
}

}  // namespace

bool AutoplaySpecialLevel::Play(game::LunchBox& box) {
  auto* colliders = box.GetComponentInChildren<game::InsideBoxPlacementColliders>();
  if (!colliders) return false;
  const game::PlacementCollider* target = NextTarget(*colliders);
  game::SpecialItem* item = target ? ItemFor(*target, items_.Active()) : nullptr;
  if (!target || !item) {
    // Items still gliding in, or the layer being rounded off: the box moves on by itself.
    hands_.Step();
    return true;
  }
  if (Carry(*item, *target)) {
    fruitlessTouches_ = 0;
    ++itemsPlaced_;
  } else {
    ++fruitlessTouches_;
  }
  return true;
}

bool AutoplaySpecialLevel::Carry(game::SpecialItem& item, const game::PlacementCollider& target) {
  const engine::Camera* camera = engine::Camera::Main();
  game::SpecialItemPlacer* placer = placers_.First();
  if (!camera || !placer) return false;
  const std::optional<engine::Vector2> from = ScreenPointOf(*camera, CentreOf(*item.GetGameObject()), 0.01f);
  // The placer keeps its height and follows the finger, so the finger goes where the spot above
  // the target shows; held there, the placer settles onto it.
  engine::Vector3 above = target.GetTransform()->GetPosition();
  above.y = placer->GetTransform()->GetPosition().y;
  const std::optional<engine::Vector2> to = ScreenPointOf(*camera, above, 0.01f);
  if (!from || !to || !IsOpenScreenPoint(*from)) {
    hands_.Step();
    return false;
  }
  std::vector<engine::Vector2> path(kPickFrames, *from);
  for (int i = 1; i <= kCarryFrames; ++i) path.push_back(glm::mix(*from, *to, static_cast<float>(i) / kCarryFrames));
  path.insert(path.end(), kSettleFrames, *to);
  engine::Ref<game::SpecialItem> carried(&item);
  const auto placed = [&carried] {
    return !carried || carried->State() == game::SpecialItemState::Placing ||
           carried->State() == game::SpecialItemState::Placed;
  };
  hands_.Stroke(path, 1, placed);
  hands_.Step(2);
  return placed();
}

}  // namespace app
