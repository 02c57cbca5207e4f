#pragma once
// The booted game on a save kept in a real file, as on the device, so that a restart of the game
// reads what the last run wrote.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scenario/BootedGameTest.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class SavedGameTest : public BootedGameTest {
 protected:
  void SetUp() override {
    static int counter = 0;
    saveDir_ = std::filesystem::temp_directory_path() /
               ("bento-saved-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(saveDir_);
    GameTest::SetUp();
    ASSERT_TRUE(engine::PlayerPrefs::Open(saveDir_));
    PrepareSave();
    BeforeBoot();
    content::BootGame();
  }
  void TearDown() override {
    GameTest::TearDown();
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
  }
  // What a new World needs before the game boots in it (a speaker to listen to, say).
  virtual void BeforeBoot() {}

  // The process ends and the player starts the game again, on the same save or a fresh install.
  void Restart(bool freshInstall = false) {
    world_.reset();
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(AllEventsEmpty());
    if (freshInstall) std::filesystem::remove_all(saveDir_);
    ASSERT_TRUE(engine::PlayerPrefs::Open(saveDir_));
    world_ = std::make_unique<engine::World>();
    BeforeBoot();
    content::BootGame();
  }

  std::filesystem::path saveDir_;
};

}  // namespace testing_support
