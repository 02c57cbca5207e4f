#pragma once
// How a box model sits on a showcase spot: shifted by `offset`, turned back to front if asked.
#include "engine/core/Engine.h"

namespace game {

class LunchBoxPlaceOffset : public engine::Behaviour {
 public:
  engine::Vector3 offset{0.0f};
  bool useInverseRotation = false;

  engine::Vector3 Offset() const { return offset; }
  bool UseInverseRotation() const { return useInverseRotation; }
};

}  // namespace game
