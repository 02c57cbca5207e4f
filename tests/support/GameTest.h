#pragma once
// A fresh World and an empty in-memory save, for tests of the game's components.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/WorldTest.h"

namespace testing_support {

class GameTest : public WorldTest {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    WorldTest::SetUp();
  }
};

}  // namespace testing_support
