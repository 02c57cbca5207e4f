/*
 * Draws seeded pseudo-random numbers and points from one generator shared by the whole process.
 * Every draw advances that state, so a replay needs the same seed and the same order of calls.
 */
#include "engine/random/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Engine() {
  // Starts from seed 1, so draws made before InitState() also repeat from run to run.
  static std::mt19937 engine(1);
  return engine;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // This distribution excludes its upper end, so the end moves up one float to bring maxInclusive
  // within reach.
  return std::uniform_real_distribution<float>(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.0f))(Engine());
}

float Random::Value() { return Range(0.0f, 1.0f); }

// Draws from the enclosing square until a point lands in the circle, which keeps the density even;
// the number of draws used varies.
Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace engine
