// The critically damped approach the game's glides use.
#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace {

TEST(SmoothDamp, ApproachesWithoutOvershootAndSettlesOnTheTargetWithinAFewSmoothingTimes) {
  struct Case {
    const char* what;
    engine::Vector3 start, target, velocity;
  };
  // At 20 units a second the last case would cross the one unit to its target in three frames if
  // nothing slowed it.
  const Case cases[] = {
      {"from rest", {0, 0, 0}, {1, 2, -3}, {0, 0, 0}},
      {"already moving away", {0, 0, 0}, {1, 0, 0}, {-4, 0, 0}},
      {"already rushing towards it", {0, 0, 0}, {1, 0, 0}, {20, 0, 0}},
  };
  constexpr float kSmoothTime = 0.2f, kStep = 1.0f / 60.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Vector3 at = c.start, velocity = c.velocity;
    // Projecting the remaining offset on this direction gives a signed distance: negative before
    // the target, positive beyond it. At 1.1 with the target at 1 it is 0.1, which fails.
    const engine::Vector3 direction = glm::normalize(c.target - c.start);
    for (int frame = 0; frame < 120; ++frame) {
      // The velocity is updated in place and must be carried into the next frame.
      at = engine::SmoothDamp(at, c.target, velocity, kSmoothTime, kStep);
      EXPECT_LE(glm::dot(at - c.target, direction), 1e-5f) << "frame " << frame << ": past the target";
    }
    EXPECT_LT(glm::distance(at, c.target), 1e-3f) << "two seconds, ten smoothing times";
    EXPECT_LT(glm::length(velocity), 1e-2f);
  }
}

}  // namespace
