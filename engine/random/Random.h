#pragma once
// Seeded random numbers. Each World reseeds from its config, so a run replays exactly.
#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
};

}  // namespace engine
