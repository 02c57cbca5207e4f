/*
 * Exercises the channel layer's static calls for identity, configuration, vibration and exit
 * against settings given as JSON. Identity can be read at once, but configuration has to be
 * requested with InitGameConfig and arrives when the world steps. The callback for it is a static,
 * so it outlives a test body unless a new world clears it.
 */
#include "channel/CoreManager.h"
#include "channel/PayManager.h"
#include "channel/ToolManager.h"
#include "tests/channel/ChannelTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using channel::CoreManager;

class ChannelConfig : public channel_tests::ChannelTest {};

TEST_F(ChannelConfig, IdentityComesFromTheSettingsAndTheDesktopIsTheDefault) {
  EXPECT_EQ(CoreManager::GetChannel(), "desktop");
  EXPECT_EQ(CoreManager::GetBuyUserId(), "default");
  EXPECT_EQ(CoreManager::GetCustomSwitch("vlogo"), "1");
  // An unknown switch yields an empty string rather than an error, and so do unknown channel and
  // configuration values below.
  EXPECT_EQ(CoreManager::GetCustomSwitch("unknown"), "");
  EXPECT_FALSE(channel::PayManager::IsSupportExit());
  UseSettings(R"({"channel": "vivo", "prjid": "p", "appid": "a", "lsn": "42", "channelValues": {"Email": "x@y"}})");
  EXPECT_EQ(CoreManager::GetChannel(), "vivo");
  EXPECT_EQ(CoreManager::GetPrjid(), "p");
  EXPECT_EQ(CoreManager::GetAppid(), "a");
  EXPECT_EQ(CoreManager::GetLsn(), "42");
  EXPECT_EQ(CoreManager::getConfigVigameValue("Email"), "x@y");
  EXPECT_EQ(CoreManager::getConfigVigameValue("QQ"), "");
}

TEST_F(ChannelConfig, ConfigurationValuesArriveWithTheAnswerOnALaterFrame) {
  UseSettings(R"({"config": {"jg": "30", "hbsh": "1"}})");
  std::vector<bool> answers;
  // The lambda refers to the local vector, so it must not be called after this test ends.
  CoreManager::getGameConfigCallFun = [&answers](bool ok) {
    answers.push_back(ok);
    // The values must already be readable while the callback runs, not just after it returns.
    EXPECT_EQ(CoreManager::GetConfigValue("jg"), "30");
  };
  CoreManager::InitGameConfig(1);
  // The request must not answer from inside InitGameConfig; the answer waits for the next step.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(CoreManager::GetConfigValue("jg"), "") << "nothing before the answer";
  world().Step();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(CoreManager::GetConfigValue("hbsh"), "1");
  EXPECT_EQ(CoreManager::GetConfigValue("missing"), "");
}

TEST_F(ChannelConfig, AFailedConfigurationAnswersFalseAndHoldsNoValues) {
  // A value is configured on purpose: the failed answer has to hide it, not merely find nothing.
  UseSettings(R"({"config": {"hbsh": "1"}, "configAvailable": false})");
  std::vector<bool> answers;
  CoreManager::getGameConfigCallFun = [&answers](bool ok) { answers.push_back(ok); };
  CoreManager::InitGameConfig(2);
  world().Step();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(CoreManager::GetConfigValue("hbsh"), "");
}

TEST_F(ChannelConfig, ANewWorldForgetsTheConfigurationCallback) {
  CoreManager::getGameConfigCallFun = [](bool) {};
  // The old world is destroyed before the next is built, so the two never exist side by side.
  world_.reset();
  world_ = std::make_unique<engine::World>();
  EXPECT_FALSE(CoreManager::getGameConfigCallFun);
}

TEST_F(ChannelConfig, VibrationIsCountedAndExitQuits) {
  channel::ToolManager::ShockPhone();
  channel::ToolManager::ShockPhone();
  EXPECT_EQ(Channel().VibrationCount(), 2);
  EXPECT_FALSE(world().QuitRequested());
  channel::ToolManager::ApplicationExit();
  EXPECT_TRUE(world().QuitRequested());
}

}  // namespace
