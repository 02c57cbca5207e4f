#pragma once
// One target volume inside a special box, shaped like the item it waits for. The placer marks it
// ItemPlaced as soon as an item starts gliding onto it.
#include "engine/core/Engine.h"

#include <cstdint>

namespace game {

enum class PlacementColliderState : std::int32_t { none = 0, ItemNotPlaced = 1, ItemPlaced = 2 };

class PlacementCollider : public engine::Behaviour {
 public:
  PlacementColliderState State() const { return State_; }
  void ChangeState(PlacementColliderState newState) {
    if (State_ == newState) return;
    State_ = newState;
    state = newState;
  }

 private:
  PlacementColliderState State_ = PlacementColliderState::none;
  PlacementColliderState state = PlacementColliderState::none;  // mirror of State_, for display
};

}  // namespace game
