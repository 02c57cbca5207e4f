/*
 * Holds an item's state and applies what each state means for its parent, collider and scale, and
 * also maps item types to names and back. Start records the tray pose and then enters Unpicked,
 * after which outside callers drive ChangeState. SetPlacementCollider has to come before Placed,
 * because Placed reads the scale from the bound target.
 */
#include "game/special/SpecialItem.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/special/PlacementCollider.h"
#include "game/special/SpecialItemsSetting.h"

#include <array>
#include <utility>

namespace game {
namespace {

// The size is written by hand and must equal the number of entries. A larger one would leave null
// names at the end, and comparing a string_view with a null pointer is undefined.
constexpr std::array<std::pair<SpecialItemType, const char*>, 14> kNames = {{
    {SpecialItemType::none, "none"},           {SpecialItemType::Sandwich, "Sandwich"},
    {SpecialItemType::Candy, "Candy"},         {SpecialItemType::FoodPick, "FoodPick"},
    {SpecialItemType::SeaWeed, "SeaWeed"},     {SpecialItemType::Croissant, "Croissant"},
    {SpecialItemType::Strawberry, "Strawberry"}, {SpecialItemType::EggHalf, "EggHalf"},
    {SpecialItemType::Blackberry, "Blackberry"}, {SpecialItemType::Carrot, "Carrot"},
    {SpecialItemType::GreenApple, "GreenApple"}, {SpecialItemType::Blueberry, "Blueberry"},
    {SpecialItemType::Apple, "Apple"},         {SpecialItemType::Cherry, "Cherry"},
}};

}  // namespace

const char* ToString(SpecialItemType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  return "none";
}

// The match is exact and case-sensitive: "Apple" gives Apple, while "apple" gives none, the same
// result as the name "none" itself.
SpecialItemType SpecialItemTypeByName(std::string_view name) {
  for (const auto& [value, known] : kNames)
    if (name == known) return value;
  return SpecialItemType::none;
}

void SpecialItem::Start() {
  collider = GetComponent<engine::Collider>();
  if (auto* tray = GetComponentInParent<SpecialItemsSetting>()) Parent_ = tray->GetTransform();
  unpickedStartPosition = GetTransform()->GetPosition();
  unpickedStartRotation = GetTransform()->GetRotation();
  ChangeState(SpecialItemState::Unpicked);
}

// A subscriber may call ChangeState again from the event. The inner call runs the switch for its
// state, and the outer call then runs that same case once more, so each case must tolerate being
// repeated.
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

// Null just clears the binding. Otherwise a renderer on the target itself is switched off alone,
// and the children are searched only when it has none.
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
