#pragma once
// Lifts its object by a small random height at start, so piles of display copies look loose.
#include "engine/core/Engine.h"

namespace game {

class Yoffset : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace game
