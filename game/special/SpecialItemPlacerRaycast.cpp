/*
 * Turns a held finger into placer movement, a pick-up and a placement. On each hold event the
 * placer is first moved under the finger, then a camera ray may pick an item, and last a ray from
 * the placer looks for a target. The handlers share the placer's state: picking needs NoItem and
 * placing needs PickedItem, so a pick-up can be followed by a placement within the same event.
 */
#include "game/special/SpecialItemPlacerRaycast.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/TagsAndLayers.h"
#include "game/special/PlacementCollider.h"
#include "game/special/PlacementLayerCode.h"
#include "game/special/SpecialItem.h"
#include "game/special/SpecialItemPlacer.h"

namespace game {

void SpecialItemPlacerRaycast::Awake() {
  // A mask of 0 counts as unset, so a mask chosen in the scene is kept.
  if (specialItem_Layer == 0) specialItem_Layer = TagsAndLayers::Mask(TagsAndLayers::SpecialItem);
  if (placementCollider_layer == 0) placementCollider_layer = TagsAndLayers::Mask(TagsAndLayers::PlacementCollider);
  // The placer is on the same object; it may be added after this component, so it subscribes
  // after the rays and its pick-up glide runs after them in the same frame.
  if (!specialItemPlacer_ref) specialItemPlacer_ref = GetComponent<SpecialItemPlacer>();
}

void SpecialItemPlacerRaycast::OnEnable() {
  // The order of these calls matters: the downward ray starts from the position that the snap has
  // just set.
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &SpecialItemPlacerRaycast::SnapOnInitialClick);
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &SpecialItemPlacerRaycast::RaycastToPickOneItem);
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &SpecialItemPlacerRaycast::RaycastOnPlacementCollider);
}

void SpecialItemPlacerRaycast::OnDisable() {
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &SpecialItemPlacerRaycast::SnapOnInitialClick);
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &SpecialItemPlacerRaycast::RaycastToPickOneItem);
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &SpecialItemPlacerRaycast::RaycastOnPlacementCollider);
}

void SpecialItemPlacerRaycast::SnapOnInitialClick() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::Transform* placer = GetTransform();
  const engine::Transform* eye = camera->GetTransform();
  // Distance to the placer along the camera's view axis, which is the depth the screen conversion
  // needs. A camera at height 10 looking straight down at a placer at height 2 gives (2 - 10) * -1
  // = 8.
  const float depth = glm::dot(placer->GetPosition() - eye->GetPosition(), eye->Forward());
  const engine::Vector2 pointer = engine::Input::MousePosition();
  const engine::Vector3 point = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
  const engine::Vector3 current = placer->GetPosition();
  // Height is kept, so the placer slides on its own horizontal plane whatever height the converted
  // point has.
  placer->SetPosition({point.x, current.y, point.z});
}

void SpecialItemPlacerRaycast::RaycastToPickOneItem() {
  SpecialItemPlacer* placer = specialItemPlacer_ref.Get();
  engine::Camera* camera = engine::Camera::Main();
  if (placer == nullptr || camera == nullptr || placer->State() != SpecialItemPlacerState::NoItem) return;
  const engine::Vector2 pointer = engine::Input::MousePosition();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit, m_RayDistance,
                                specialItem_Layer))
    return;
  engine::GameObject* object = hit.collider->GetGameObject();
  // The mask is scene data and may admit other layers, so the hit object's layer is checked again.
  if (object->GetLayer() != TagsAndLayers::Layer(TagsAndLayers::SpecialItem)) return;
  SpecialItem* item = object->GetComponent<SpecialItem>();
  // Items gliding to a target or resting on one are no longer Unpicked, so they cannot be picked
  // again.
  if (item == nullptr || item->State() != SpecialItemState::Unpicked) return;
  placer->AddItem(item);
  placer->ChangeState(SpecialItemPlacerState::PickedItem);
}

// Placement does not wait for the finger to lift: the item leaves the placer as soon as the ray
// meets a target with its code. An item with code 2 over a target with code 3 only turns the aim
// red and stays carried.
void SpecialItemPlacerRaycast::RaycastOnPlacementCollider() {
  SpecialItemPlacer* placer = specialItemPlacer_ref.Get();
  if (placer == nullptr || placer->State() != SpecialItemPlacerState::PickedItem) return;
  SpecialItem* item = placer->PickedItem();
  if (item == nullptr) return;
  const engine::Transform* origin = GetTransform();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine::Ray(origin->GetPosition(), -origin->Up()), hit, m_RayDistance,
                                placementCollider_layer)) {
    item->ChangeState(SpecialItemState::Picked);
    return;
  }
  auto* target = hit.collider->GetGameObject()->GetComponent<PlacementCollider>();
  const auto* targetCode = hit.collider->GetGameObject()->GetComponent<PlacementLayerCode>();
  const auto* itemCode = item->GetComponent<PlacementLayerCode>();
  if (target == nullptr || targetCode == nullptr || itemCode == nullptr) return;
  if (itemCode->LayerCode() == targetCode->LayerCode()) {
    // Binding comes first because AddPlacingItems moves the item on to Placed, which copies the
    // target's scale.
    item->SetPlacementCollider(target);
    item->ChangeState(SpecialItemState::Placing);
    placer->AddPlacingItems(item);
    placer->UpdateThreeDDottedAim(placer->greenColor);
  } else {
    placer->UpdateThreeDDottedAim(placer->redColor);
  }
}

}  // namespace game
