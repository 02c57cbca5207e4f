#pragma once
// A piece of a special level: it lies on the tray, is carried by the placer and comes to rest on
// a target in the box. It remembers its tray pose so a released item can glide back there.
#include "engine/core/Engine.h"
#include "game/special/PlacementCollider.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Collider;
}

namespace game {

enum class SpecialItemType : std::int32_t {
  none = 0,
  Sandwich = 1,
  Candy = 2,
  FoodPick = 3,
  SeaWeed = 4,
  Croissant = 5,
  Strawberry = 6,
  EggHalf = 7,
  Blackberry = 8,
  Carrot = 9,
  GreenApple = 10,
  Blueberry = 11,
  Apple = 12,
  Cherry = 13,
};

// Unplaced items are Unpicked (on the tray or returning to it); ReplaceToStart is handled the same
// way, though nothing in the game enters it.
enum class SpecialItemState : std::int32_t { none = 0, Unpicked = 1, Picked = 2, ReplaceToStart = 3, Placing = 4, Placed = 5 };

const char* ToString(SpecialItemType type);
// The type named `name`, or none.
SpecialItemType SpecialItemTypeByName(std::string_view name);

class SpecialItem : public engine::Behaviour {
 public:
  engine::Event<SpecialItemState> OnStateChanged_event;

  SpecialItemType type = SpecialItemType::none;  // scene data

  SpecialItemType Type() const { return type; }
  SpecialItemState State() const { return State_; }
  void ChangeState(SpecialItemState newState);

  // Binds the item to its target and hides the target's shape, which the item now fills.
  void SetPlacementCollider(PlacementCollider* placementCollider);
  PlacementCollider* GetPlacementCollider() const { return PlacementCollider_.Get(); }

  engine::Vector3 unpickedStartPosition{0.0f};
  engine::Quaternion unpickedStartRotation{1.0f, 0.0f, 0.0f, 0.0f};

  engine::Transform* Parent() const { return Parent_.Get(); }

 protected:
  void Start() override;

 private:
  SpecialItemState State_ = SpecialItemState::none;
  SpecialItemState state = SpecialItemState::none;  // mirror of State_, for display
  engine::Ref<PlacementCollider> PlacementCollider_;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Transform> Parent_;
};

}  // namespace game
