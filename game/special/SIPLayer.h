#pragma once
// One layer of targets inside a special box, and the code that ties targets and items together:
// an item goes only onto a target of its own code.
#include "engine/core/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class PlacementCollider;

enum class SIPLayerState : std::int32_t { none = 0, LayerNotCompleted = 1, LayerCompleted = 2 };

struct SIPLayerCode {
  int Code = 0;
  friend bool operator==(const SIPLayerCode&, const SIPLayerCode&) = default;
};

struct SIPLayer {
  SIPLayerCode LayerCode;
  SIPLayerState State = SIPLayerState::none;
  SIPLayerState state = SIPLayerState::none;  // mirror of State, for display
  std::vector<engine::Ref<PlacementCollider>> PlacementColliders;  // in authored order

  void ChangeLayerState(SIPLayerState newState) {
    if (State == newState) return;
    State = newState;
    state = newState;
  }
};

}  // namespace game
