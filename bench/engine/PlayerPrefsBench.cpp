// The cost of one preference write (committed on its own, as game code makes it) and one read,
// against a file-backed store in a temp folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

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

}  // namespace
