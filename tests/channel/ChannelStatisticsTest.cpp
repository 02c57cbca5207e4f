/*
 * Sends events through TjManager's static calls and checks them both in the channel's in-memory
 * list and in the JSON-lines file. The file is either set by hand or found in the folder where
 * PlayerPrefs is open. Where a test needs the channel to start with an open save, it opens
 * PlayerPrefs first and then rebuilds the world. Text read back from the scratch folder goes
 * through ReadLines, so each physical line has to be a complete JSON value.
 */
#include "channel/TjManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/channel/ChannelTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using channel::TjManager;
using channel_tests::ScratchFolder;

// Parsing with exceptions off turns a malformed line into a discarded value, so the failed
// expectation names the line and the rest are still read. Empty text gives an empty vector.
std::vector<nlohmann::json> ReadLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
  }
  return lines;
}

class ChannelStatistics : public channel_tests::ChannelTest {
 protected:
  ScratchFolder folder;
};

TEST_F(ChannelStatistics, EachEventIsOneJsonLineWithItsTimeNameAndParameters) {
  Channel().SetStatisticsFile(folder / "statistics.jsonl");
  TjManager::TJCustomEvent("app_home_show");
  TjManager::TJCustomEvent("self_daily", {{"days", "3"}, {"claim_way", "2"}});
  TjManager::StartLevel("12");
  TjManager::FinishLevel("12", "0");
  // Raw newlines in the name and value must be escaped, or this event would spread over several
  // lines and break the count of five. The byte \xff is not valid UTF-8, which the JSON library's
  // default dump rejects by throwing.
  TjManager::TJCustomEvent("odd \"name\"\n", {{"ad_pos", "line\nbreak"}, {"bad", "\xff"}});

  const auto lines = ReadLines(folder.Read("statistics.jsonl"));
  ASSERT_EQ(lines.size(), 5u);
  for (const auto& line : lines) {
    EXPECT_TRUE(line.at("time").is_string());
    EXPECT_EQ(line.at("time").get<std::string>().size(), 24u);  // 2026-01-31T12:00:00.000Z
    EXPECT_TRUE(line.at("params").is_object());
  }
  EXPECT_EQ(lines[0].at("event"), "app_home_show");
  EXPECT_TRUE(lines[0].at("params").empty());
  EXPECT_EQ(lines[1].at("event"), "self_daily");
  EXPECT_EQ(lines[1].at("params"), (nlohmann::json{{"days", "3"}, {"claim_way", "2"}}));
  EXPECT_EQ(lines[2].at("event"), "level_start");
  EXPECT_EQ(lines[2].at("params"), (nlohmann::json{{"level", "12"}}));
  EXPECT_EQ(lines[3].at("params"), (nlohmann::json{{"level", "12"}, {"score", "0"}}));
  EXPECT_EQ(lines[4].at("event"), "odd \"name\"\n");
  EXPECT_EQ(lines[4].at("params").at("ad_pos"), "line\nbreak");

  ASSERT_EQ(Channel().Statistics().size(), 5u);
  EXPECT_EQ(Channel().Statistics()[1].params.at("claim_way"), "2");
}

TEST_F(ChannelStatistics, GoBesideTheOpenSaveAndAppendAcrossRuns) {
  ASSERT_TRUE(engine::PlayerPrefs::Open(folder.Path()));
  TjManager::TJCustomEvent("first");
  // The old world is destroyed before the new one is built; a plain assignment would have both
  // alive for a moment.
  world_.reset();
  world_ = std::make_unique<engine::World>();
  TjManager::TJCustomEvent("second");
  engine::PlayerPrefs::Close();
  const auto lines = ReadLines(folder.Read("statistics.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].at("event"), "first");
  EXPECT_EQ(lines[1].at("event"), "second");
}

TEST_F(ChannelStatistics, StayInMemoryWithoutAFileAndWhenTheFileCannotBeWritten) {
  TjManager::TJCustomEvent("memory_only");
  EXPECT_TRUE(Channel().StatisticsFile().empty());
  Channel().SetStatisticsFile(folder / "missing-folder" / "statistics.jsonl");
  engine::LogCapture log;
  TjManager::TJCustomEvent("unwritable");
  TjManager::TJCustomEvent("unwritable again");
  // Two failed writes produce one log line, so a bad path does not flood the log, and all three
  // events stay in memory.
  EXPECT_EQ(log.Count("cannot be written"), 1);
  ASSERT_EQ(Channel().Statistics().size(), 3u);
  EXPECT_EQ(Channel().Statistics()[2].event, "unwritable again");
}

TEST_F(ChannelStatistics, SettingsFileBesideTheOpenSaveIsRead) {
  folder.Write("channel.json", R"({"channel": "sucai"})");
  ASSERT_TRUE(engine::PlayerPrefs::Open(folder.Path()));
  // UseSettings is not called here: the rebuilt world has to pick up channel.json from the open
  // folder.
  world_.reset();
  world_ = std::make_unique<engine::World>();
  EXPECT_EQ(Channel().Settings().channel, "sucai");
  engine::PlayerPrefs::Close();
}

}  // namespace
