#include "game/special/SpecialItem.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/special/PlacementCollider.h"
#include "game/special/SpecialItemsSetting.h"

namespace game {

void SpecialItem::Start() {
  collider = GetComponent<engine::Collider>();
  if (auto* tray = GetComponentInParent<SpecialItemsSetting>()) Parent_ = tray->GetTransform();
  unpickedStartPosition = GetTransform()->GetPosition();
  unpickedStartRotation = GetTransform()->GetRotation();
  ChangeState(SpecialItemState::Unpicked);
}

void SpecialItem::ChangeState(SpecialItemState newState) {
  if (State_ == newState) return;
  State_ = newState;
  state = newState;
  OnStateChanged_event.Invoke(newState);
  // The subscribers may have moved the item on; act on the state it is in now.
  switch (State_) {
    case SpecialItemState::Unpicked:
    case SpecialItemState::ReplaceToStart:
      if (Parent_) GetTransform()->SetParent(Parent_.Get(), true);
      break;
    case SpecialItemState::Placing:
      if (collider) collider->SetTrigger(true);
      break;
    case SpecialItemState::Placed:
      if (collider) collider->SetTrigger(true);
      if (PlacementCollider_) GetTransform()->SetLocalScale(PlacementCollider_->GetTransform()->GetLocalScale());
      break;
    default:
      break;
  }
}

void SpecialItem::SetPlacementCollider(PlacementCollider* placementCollider) {
  PlacementCollider_ = placementCollider;
  if (placementCollider == nullptr) return;
  engine::GameObject* target = placementCollider->GetGameObject();
  if (auto* targetCollider = target->GetComponent<engine::Collider>()) targetCollider->SetEnabled(false);
  if (auto* renderer = target->GetComponent<engine::MeshRenderer>()) {
    renderer->SetEnabled(false);
    return;
  }
  for (engine::MeshRenderer* renderer : target->GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->SetEnabled(false);
}

}  // namespace game
