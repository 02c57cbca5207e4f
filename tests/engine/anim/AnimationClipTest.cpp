/*
 * Checks animation clips on their own, without an animator or a world. Curves are added through
 * chained calls, then evaluated directly, and the clip's length, events and curve list are
 * inspected. Log capture shows what happens to a curve that has no keys.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationClip;
using engine::Interpolation;

// The keys put x at 2, 6 and 4 at times 0, 1 and 2. At 0.25, Linear gives 2 + 4 * 0.25 = 3, while
// Smooth weights by 3t² - 2t³ = 0.15625 and gives 2.625. Step keeps 2 until time 1 is reached.
TEST(AnimationClip, CurvesInterpolateAsAskedAndHoldOutsideTheirKeys) {
  struct Case {
    Interpolation interpolation;
    float time, expected;
  } const cases[] = {
      {Interpolation::Linear, -1.0f, 2.0f}, {Interpolation::Linear, 0.25f, 3.0f},
      {Interpolation::Linear, 1.0f, 6.0f},  {Interpolation::Linear, 1.5f, 5.0f},
      {Interpolation::Linear, 9.0f, 4.0f},  {Interpolation::Smooth, 0.25f, 2.0f + 4.0f * 0.15625f},
      {Interpolation::Smooth, 0.5f, 4.0f},  {Interpolation::Step, 0.99f, 2.0f},
      {Interpolation::Step, 1.0f, 6.0f},    {Interpolation::Step, 2.5f, 4.0f},
  };
  for (const Case& c : cases) {
    AnimationClip clip("Slide");
    // Keys given out of order are sorted.
    clip.AddPositionCurve("Tray", {{1, {6, 0, 0}}, {0, {2, 0, 0}}, {2, {4, 0, 0}}}, c.interpolation);
    // With no length given, the latest key time sets it.
    EXPECT_FLOAT_EQ(clip.GetLength(), 2.0f);
    EXPECT_NEAR(clip.Curves()[0].Evaluate(c.time).x, c.expected, 1e-4f)
        << "interpolation " << static_cast<int>(c.interpolation) << " at " << c.time;
  }
}

TEST(AnimationClip, RotationsTurnTheShortWayUnlessGivenAsEulerAngles) {
  AnimationClip clip("Turn", 1.0f);
  clip.AddRotationCurve("", {{0, engine::Euler(0, 10, 0)}, {1, engine::Euler(0, 350, 0)}})
      .AddEulerCurve("", {{0, {0, 10, 0}}, {1, {0, 350, 0}}});
  const auto shortWay = AnimationClip::ToQuaternion(clip.Curves()[0].Evaluate(0.5f));
  const auto longWay = AnimationClip::ToQuaternion(clip.Curves()[1].Evaluate(0.5f));
  // A quaternion and its negative are the same rotation, hence the absolute value. From 10 to 350
  // degrees the short way passes 0, while averaging the angles gives 180.
  EXPECT_NEAR(std::fabs(glm::dot(shortWay, engine::Euler(0, 0, 0))), 1.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(glm::dot(longWay, engine::Euler(0, 180, 0))), 1.0f, 1e-5f);
}

TEST(AnimationClip, LengthEventsAndEmptyCurves) {
  AnimationClip clip("Pop", 0.5f);
  // Event times are clamped to 0..1 and kept in time order, so Start, added last at -1, comes
  // first at 0.
  clip.AddScaleCurve("", {{0, {0, 0, 0}}, {0.3f, {1, 1, 1}}}).AddEvent(1.5f, "End").AddEvent(-1, "Start");
  EXPECT_FLOAT_EQ(clip.GetLength(), 0.5f);  // an explicit length outlasts the keys
  ASSERT_EQ(clip.Events().size(), 2u);
  EXPECT_EQ(clip.Events()[0].functionName, "Start");
  EXPECT_FLOAT_EQ(clip.Events()[0].normalizedTime, 0.0f);
  EXPECT_FLOAT_EQ(clip.Events()[1].normalizedTime, 1.0f);

  engine::LogCapture log;
  clip.AddPositionCurve("Lid", {});
  EXPECT_EQ(clip.Curves().size(), 1u);
  EXPECT_TRUE(log.Contains("without keys"));
}

}  // namespace
