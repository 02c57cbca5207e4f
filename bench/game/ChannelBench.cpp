// What the channel costs the frame: a statistics event (kept in memory and appended as one JSON
// line to the file beside the save) and a rewarded request on a channel that skips ads.
#include "channel/DesktopChannel.h"
#include "channel/TjManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/monetization/ZorvAdsManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

void BM_StatisticsEventToFile(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  const auto file = std::filesystem::temp_directory_path() / ("bento-bench-stats-" + std::to_string(::getpid()));
  std::filesystem::remove(file);
  channel::DesktopChannel::Get().SetStatisticsFile(file);
  for (auto _ : state) {
    channel::TjManager::TJCustomEvent("self_inGame", {{"level", "12"}, {"complete", "1"}});
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_StatisticsEventToFile);

void BM_RewardedRequestOnASkippingChannel(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  channel::DesktopChannel::Get().UseSettings(channel::ChannelSettings::Parse(R"({"channel": "common"})", "bench"));
  int granted = 0;
  for (auto _ : state) {
    game::ZorvAdsManager::showRewarded(game::ZorvAdsManager::dj_mfzs, [&granted](bool earned, bool) { granted += earned; });
  }
  benchmark::DoNotOptimize(granted);
}
BENCHMARK(BM_RewardedRequestOnASkippingChannel);

}  // namespace
