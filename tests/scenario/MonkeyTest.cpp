// A monkey plays a fresh install headless for a few thousand frames per seed: every frame the
// coins stay non-negative, no halt outlives the longest ad, the game never stalls, the saved
// position names a real level with the global level its days add up to, and nothing logs an error.
#include "tests/scenario/BootedGameTest.h"
#include "tests/scenario/Monkey.h"

#include <cstdio>

namespace {

using testing_support::Monkey;
using testing_support::MonkeyReport;

constexpr std::int64_t kFramesPerSeed = 15000;

void PrintFigures(std::uint32_t seed, const MonkeyReport& report) {
  std::printf("monkey seed %u: %lld frames, %d button taps (%zu buttons), %d random taps, %d drags, %d back keys, "
              "%d tray helps, %d boxes, %d days, %d ads, %d quits\n",
              seed, static_cast<long long>(report.frames), report.buttonTaps, report.buttonsTapped.size(),
              report.randomTaps, report.drags, report.backKeys, report.trayHelps, report.boxesPaid,
              report.daysCompleted, report.adsShown, report.quits);
  std::string buttons;
  for (const auto& [name, taps] : report.buttonsTapped) buttons += " " + name + "x" + std::to_string(taps);
  std::printf("  buttons:%s\n", buttons.c_str());
}

class MonkeyOverTheGame : public testing_support::BootedGameTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(MonkeyOverTheGame, KeepsEveryInvariantOnEveryFrame) {
  Monkey monkey(world(), GetParam());
  const MonkeyReport report = monkey.Run(kFramesPerSeed);
  PrintFigures(GetParam(), report);
  EXPECT_EQ(report.fault, "");
  EXPECT_GE(report.frames, kFramesPerSeed) << "the run ended early";
  // A monkey that never got past the first box proves little.
  EXPECT_GE(report.boxesPaid, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyOverTheGame, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
