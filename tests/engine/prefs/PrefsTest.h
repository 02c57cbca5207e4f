#pragma once
// Each test gets its own save folder under the system temp directory, removed afterwards, and
// starts and ends with no store open.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/PlayerPrefs.h"

namespace prefs_test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bento-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temp folder";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::Close(); }
  void TearDown() override { engine::PlayerPrefs::Close(); }

  void Reopen() {
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(folder_.Path()));
  }
  std::filesystem::path DatabaseFile() const { return folder_.Path() / "prefs.db"; }

  TempFolder folder_;
};

}  // namespace prefs_test
