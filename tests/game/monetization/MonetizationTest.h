#pragma once
// A fresh World and save with the desktop channel configured per test, and the development
// switches off again afterwards (they belong to the process, not to the World).
#include "channel/DesktopChannel.h"
#include "game/debug/DevOptions.h"
#include "tests/support/GameTest.h"

#include <string>

namespace monetization_tests {

class MonetizationTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    ResetDevOptions();
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    ResetDevOptions();
  }
  channel::DesktopChannel& Channel() { return channel::DesktopChannel::Get(); }
  void UseChannel(const std::string& json) {
    Channel().UseSettings(channel::ChannelSettings::Parse(json, "test"));
  }
  void UseChannelNamed(const std::string& name) { UseChannel("{\"channel\": \"" + name + "\"}"); }
  int StatisticsNamed(const std::string& event) {
    int count = 0;
    for (const auto& e : Channel().Statistics()) count += e.event == event;
    return count;
  }

 private:
  static void ResetDevOptions() {
    game::DevOptions::DevBuild = false;
    game::DevOptions::NoAds = false;
  }
};

}  // namespace monetization_tests
