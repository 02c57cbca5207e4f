/*
 * Checks how channel settings are loaded from a JSON file or parsed from text, and what remains
 * when the input is absent, broken or too large. The rule throughout is that a bad part costs as
 * little as possible: a wrong field falls back to its default, and an unreadable file gives all
 * defaults. Log captures verify that each problem is reported, and scratch folders hold the files.
 */
#include "channel/ChannelSettings.h"
#include "engine/log/Log.h"
#include "tests/channel/ChannelTestSupport.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using channel::AdKind;
using channel::ChannelSettings;
using channel_tests::ScratchFolder;

// Shared by the tests for absent, malformed and oversized files, so a changed default needs to be
// updated here once.
void ExpectDefaults(const ChannelSettings& settings) {
  EXPECT_EQ(settings.channel, "desktop");
  EXPECT_TRUE(settings.config.empty());
  EXPECT_EQ(settings.switches.at("vlogo"), "1");
  EXPECT_TRUE(settings.ads.empty());
  EXPECT_TRUE(settings.adDefaults.ready);
  EXPECT_TRUE(settings.adDefaults.succeeds);
  EXPECT_FLOAT_EQ(settings.adDefaults.seconds, 3.0f);
  EXPECT_EQ(settings.timeServer, "");  // no network clock unless a server is named
}

TEST(ChannelSettings, AbsentFileGivesTheDefaultsWithoutWarning) {
  ScratchFolder folder;
  // The capture must exist before Load runs, or a warning logged while loading would be missed.
  engine::LogCapture log;
  ExpectDefaults(ChannelSettings::Load(folder / "channel.json"));
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
}

TEST(ChannelSettings, MalformedFileWarnsGivesTheDefaultsAndIsLeftAsItWas) {
  // The cases cover a truncated object, valid JSON of the wrong type, an empty file and bytes that
  // are not UTF-8. An empty file is an error, unlike an absent one.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"channel\": \"oppo\",", "not valid JSON"}, {"[1, 2]", "not a JSON object"}, {"", "not valid JSON"},
      {"\xff\xfe", "not valid JSON"}};
  for (const auto& [text, warning] : cases) {
    ScratchFolder folder;
    folder.Write("channel.json", text);
    engine::LogCapture log;
    ExpectDefaults(ChannelSettings::Load(folder / "channel.json"));
    EXPECT_TRUE(log.Contains(warning)) << text;
    // Loading must not rewrite or repair the file, so a person's half-finished edit survives.
    EXPECT_EQ(folder.Read("channel.json"), text);
  }
}

TEST(ChannelSettings, ReadsEveryFieldAndPlacementsOverrideTheDefaultsTheyName) {
  const auto settings = ChannelSettings::Parse(R"({
    // comments are allowed, people edit this file by hand
    "channel": "oppomj", "prjid": "77", "appid": "a1", "lsn": "9", "buyUserId": "b2",
    "config": {"jg": "30", "hbsh": 1}, "configAvailable": false,
    "switches": {"vlogo": "0"}, "channelValues": {"QQ": "12345"},
    "pages": {"privacyPolicy": "https://example.org/p"}, "supportExit": true,
    "adDefaults": {"seconds": 0.5, "playAgain": true},
    "ads": {"skin_mfzs": {"result": "fail"}, "game_win": {"openFromLevel": 5, "ready": false},
            "odd": {"kind": "rewarded"}},
    "timeServer": "https://time.example.org/", "timeServerCaBundle": "/etc/time-ca.pem"
  })", "test");
  EXPECT_EQ(settings.channel, "oppomj");
  EXPECT_EQ(settings.prjid, "77");
  EXPECT_EQ(settings.appid, "a1");
  EXPECT_EQ(settings.lsn, "9");
  EXPECT_EQ(settings.buyUserId, "b2");
  EXPECT_EQ(settings.config.at("jg"), "30");
  EXPECT_EQ(settings.config.at("hbsh"), "1");  // a number is taken as its text
  EXPECT_FALSE(settings.configAvailable);
  EXPECT_EQ(settings.switches.at("vlogo"), "0");
  EXPECT_EQ(settings.channelValues.at("QQ"), "12345");
  EXPECT_EQ(settings.pages.at("privacyPolicy"), "https://example.org/p");
  EXPECT_TRUE(settings.supportExit);
  EXPECT_EQ(settings.timeServer, "https://time.example.org/");
  EXPECT_EQ(settings.timeServerCaBundle, "/etc/time-ca.pem");

  // This placement sets just its result, so everything else must come from adDefaults, not from
  // the built-in defaults.
  const auto& skin = settings.Ad("skin_mfzs");
  EXPECT_FALSE(skin.succeeds);
  EXPECT_FLOAT_EQ(skin.seconds, 0.5f);  // inherited from adDefaults
  EXPECT_TRUE(skin.playAgain);
  EXPECT_EQ(settings.Ad("game_win").openFromLevel, 5);
  EXPECT_FALSE(settings.Ad("game_win").ready);
  // A placement missing from the file still gets adDefaults: 0.5 seconds here instead of the
  // built-in 3.
  EXPECT_TRUE(settings.Ad("unlisted").ready);
  EXPECT_FLOAT_EQ(settings.Ad("unlisted").seconds, 0.5f);

  // Without a "kind" field the kind follows from the placement's name, whether or not the file
  // lists it. The last line shows an explicit kind deciding for a name that suggests nothing.
  EXPECT_EQ(settings.KindOf("skin_mfzs"), AdKind::Rewarded);
  EXPECT_EQ(settings.KindOf("sign_mfzs"), AdKind::Rewarded);
  EXPECT_EQ(settings.KindOf("game_win"), AdKind::Interstitial);
  EXPECT_EQ(settings.KindOf("banner"), AdKind::Banner);
  EXPECT_EQ(settings.KindOf("odd"), AdKind::Rewarded);
}

TEST(ChannelSettings, ARelativeTimeServerCaBundleIsTakenFromTheSettingsFilesFolder) {
  ScratchFolder folder;
  folder.Write("channel.json", R"({"timeServer": "https://time.example.org/", "timeServerCaBundle": "certs/ca.pem"})");
  // The path is resolved against the file's own folder, not the working directory, so the result
  // does not depend on where the game was started. An absolute path, as below, is kept unchanged.
  EXPECT_EQ(ChannelSettings::Load(folder / "channel.json").timeServerCaBundle, (folder / "certs/ca.pem").string());
  folder.Write("channel.json", R"({"timeServerCaBundle": "/etc/time-ca.pem"})");
  EXPECT_EQ(ChannelSettings::Load(folder / "channel.json").timeServerCaBundle, "/etc/time-ca.pem");
}

TEST(ChannelSettings, AWrongFieldIsNamedAndKeepsItsDefaultWhileTheRestIsRead) {
  engine::LogCapture log;
  // Each value is wrong in its own way: wrong type, negative duration, unknown word. The valid
  // "jg" beside the bad entry must still be read.
  const auto settings = ChannelSettings::Parse(R"({
    "channel": 5, "supportExit": "yes", "config": {"jg": "30", "bad": [1]},
    "adDefaults": {"seconds": -2, "result": "maybe"}, "ads": {"x": 3, "y": {"kind": "popup"}}
  })", "channel.json");
  EXPECT_EQ(settings.channel, "desktop");
  EXPECT_FALSE(settings.supportExit);
  EXPECT_EQ(settings.config.at("jg"), "30");
  EXPECT_EQ(settings.config.count("bad"), 0u);
  EXPECT_FLOAT_EQ(settings.adDefaults.seconds, 3.0f);
  EXPECT_TRUE(settings.adDefaults.succeeds);
  EXPECT_EQ(settings.ads.count("x"), 0u);
  // The unknown kind is ignored and y falls back to the kind its name gives, whereas x, not being
  // an object, is left out entirely.
  EXPECT_EQ(settings.KindOf("y"), AdKind::Interstitial);
  for (const char* field : {"\"channel\"", "\"supportExit\"", "\"config.bad\"", "\"seconds\"", "\"result\"",
                            "\"ads.x\"", "\"kind\""}) {
    EXPECT_TRUE(log.Contains(field)) << field;
  }
}

// Each of these would have held the game on an ad for good, aborted it, or overflowed the stack.
TEST(ChannelSettings, AFileBeyondTheBoundsWarnsOnceNamingItAndKeepsTheDefaults) {
  // 100000 brackets each way keep the text properly closed, so it is the depth that gets it
  // refused and not a syntax error.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    std::string text;
    const char* warning;
  };
  // 1e9 is a valid number beyond the range, while 1e999 does not fit a double and fails the whole
  // parse. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. The last text exceeds the
  // size bound because its filler alone reaches it; its channel "x" must not survive either.
  const Case cases[] = {
      {R"({"adDefaults": {"seconds": 1e9}})", "\"seconds\" should be a number from 0 to 120"},
      {R"({"adDefaults": {"seconds": 1e999}})", "not valid JSON: [json.exception.out_of_range.406]"},
      {R"({"adDefaults": {"openFromLevel": 4294967297}})", "\"openFromLevel\" should be a whole number from 0 to"},
      {R"({"adDefaults": {"seconds": )" + deep + "}}", "nested deeper than 32 levels"},
      {R"({"channel": "x", "pages": {"feedback": ")" + std::string(ChannelSettings::kMaxFileBytes, 'a') + R"("}})",
       "more than the 1048576 bytes a settings file may have"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    folder.Write("channel.json", c.text);
    engine::LogCapture log;
    ExpectDefaults(ChannelSettings::Load(folder / "channel.json"));
    // Exactly one line is expected, so a loader that also logged follow-up problems would fail;
    // asserting also guards the indexing below.
    ASSERT_EQ(log.Lines().size(), 1u) << c.warning;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: the warning must open with the file's path.
    EXPECT_EQ(log.Lines()[0].text.rfind("channel settings " + (folder / "channel.json").string(), 0), 0u);
    EXPECT_NE(log.Lines()[0].text.find(c.warning), std::string::npos) << log.Lines()[0].text;
    // The bad texts run to hundreds of thousands of characters, so a warning that quoted its input
    // would break this limit.
    EXPECT_LT(log.Lines()[0].text.size(), 400u) << "a warning fits on a line";
  }
}

TEST(ChannelSettings, PlacementsPastTheBoundAreLeftOutWithOneWarning) {
  std::string ads;
  for (std::size_t i = 0; i < ChannelSettings::kMaxEntriesPerMap + 10; ++i) {
    // The numbers are padded to four digits so that name order equals numeric order. p0000 is then
    // first both in the file and when sorted, and is kept in either case.
    ads += fmt::format("{}\"p{:04}\": {{\"seconds\": 1}}", i ? ", " : "", i);
  }
  engine::LogCapture log;
  const auto settings = ChannelSettings::Parse(R"({"ads": {)" + ads + "}}", "channel.json");
  EXPECT_EQ(settings.ads.size(), ChannelSettings::kMaxEntriesPerMap);
  // One second differs from the default of 3, which proves the entry was read and not filled in.
  EXPECT_EQ(settings.Ad("p0000").seconds, 1.0f);
  // The bound is 256, so 256 + 10 = 266 entries are reported once, not once for each of the ten
  // left out.
  EXPECT_EQ(log.Count("\"ads\" has 266 entries; only the first 256 are read"), 1);
}

}  // namespace
