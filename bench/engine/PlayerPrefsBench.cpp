// The cost of one preference write (committed on its own, as game code makes it) and one read,
// against a file-backed store in a temp folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

class FileStore {
 public:
  FileStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bento-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    opened_ = !folder_.empty() && PlayerPrefs::Open(folder_);
  }
  ~FileStore() {
    PlayerPrefs::Close();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  bool Opened() const { return opened_; }

 private:
  std::filesystem::path folder_;
  bool opened_ = false;
};

void BM_PlayerPrefsSetInt(benchmark::State& state) {
  FileStore store;
  if (!store.Opened()) return state.SkipWithError("cannot open a store in the temp folder");
  int coins = 0;
  for (auto _ : state) PlayerPrefs::SetInt("Coins", ++coins);
}
BENCHMARK(BM_PlayerPrefsSetInt);

void BM_PlayerPrefsGetInt(benchmark::State& state) {
  FileStore store;
  if (!store.Opened()) return state.SkipWithError("cannot open a store in the temp folder");
  PlayerPrefs::SetInt("Coins", 75);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("Coins"));
}
BENCHMARK(BM_PlayerPrefsGetInt);

// The spread of single write times over a long session: the rare slow write is what a player
// feels as a hitch, so the figures are the percentiles and the worst, not the mean. 100,000 writes
// over 300 keys, as a run of days writes them, with a Save after every 500 (a box's end).
void BM_PlayerPrefsWriteLatency(benchmark::State& state) {
  FileStore store;
  if (!store.Opened()) return state.SkipWithError("cannot open a store in the temp folder");
  constexpr int kWrites = 100000, kKeys = 300, kWritesPerSave = 500;
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("Key_" + std::to_string(i));
  std::vector<double> writes, saves;
  writes.reserve(kWrites);
  for (auto _ : state) {
    writes.clear();
    saves.clear();
    for (int i = 0; i < kWrites; ++i) {
      const std::string& key = keys[(i * 7) % kKeys];
      const auto begin = std::chrono::steady_clock::now();
      if (i % 3 == 0) {
        PlayerPrefs::SetString(key, "2026-12-26 10:00:00");
      } else {
        PlayerPrefs::SetInt(key, i);
      }
      const auto end = std::chrono::steady_clock::now();
      writes.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
      if (i % kWritesPerSave == kWritesPerSave - 1) {
        PlayerPrefs::Save();
        saves.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - end).count());
      }
    }
  }
  const auto at = [](std::vector<double>& times, double share) {
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
  };
  state.counters["p50_us"] = at(writes, 0.5);
  state.counters["p99_us"] = at(writes, 0.99);
  state.counters["p99.9_us"] = at(writes, 0.999);
  state.counters["max_us"] = writes.back();
  state.counters["save_p50_us"] = at(saves, 0.5);
  state.counters["save_max_us"] = saves.back();
}
BENCHMARK(BM_PlayerPrefsWriteLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
