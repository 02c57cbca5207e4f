/*
 * Checks what a failed ENGINE_ASSERT does: by default the process dies with the place, the
 * condition and the message, while an installed handler is told first and can avoid that end by
 * throwing. The handler is global, so the test that replaces it restores the previous one last.
 */
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

void CheckPositive(int n) { ENGINE_ASSERT(n > 0, "a count must be positive"); }

TEST(EngineAssert, ByDefaultAFailureAbortsWithWhereAndWhat) {
  EXPECT_DEATH(CheckPositive(0), "AssertTest.cpp:[0-9]+: assertion failed: n > 0: a count must be positive");
}

TEST(EngineAssert, AReplacedHandlerSeesTheFailureAndTheProcessStillNeverCarriesOn) {
  std::string seen;
  const engine::AssertHandler previous = engine::SetAssertHandler([&seen](const engine::AssertFailure& failure) {
    seen = std::string(failure.condition) + " / " + std::string(failure.message);
    throw std::runtime_error("unwound");
  });
  CheckPositive(1);
  EXPECT_TRUE(seen.empty()) << "a holding condition calls nothing";
  EXPECT_THROW(CheckPositive(-1), std::runtime_error);
  EXPECT_EQ(seen, "n > 0 / a count must be positive");

  // A handler that only reports and returns cannot let the broken contract go on.
  engine::SetAssertHandler([](const engine::AssertFailure&) {});
  // The failing call runs in a child process; the empty pattern accepts any output, so only the
  // death counts.
  EXPECT_DEATH(CheckPositive(0), "");

  engine::SetAssertHandler({});
  EXPECT_DEATH(CheckPositive(0), "assertion failed: n > 0") << "an empty handler restores the default";
  engine::SetAssertHandler(previous);
}

}  // namespace
