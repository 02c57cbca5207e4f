// The red packets' stored record, the configuration values they read, and the cash-out window's
// texts and help address.
#include "channel/CoreManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/monetization/HongbaoData.h"
#include "game/monetization/PlatformUtil.h"
#include "game/monetization/TixianWin.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using engine::PlayerPrefs;
using game::HongbaoStarter::HongbaoData;
using game::HongbaoStarter::PlatformUtil;
using game::HongbaoStarter::TixianWin;

class HongbaoRecord : public monetization_tests::MonetizationTest {};

// One stored text with the values expected from it. The two fields are judged separately, so
// damage to one must not cost the other; a lost amount becomes 0 and a lost claim becomes false.
struct RecordCase {
  const char* name;
  const char* stored;
  float amount;
  bool claimed;
  bool warns;
};

TEST_F(HongbaoRecord, ReadsWhatItCanFromAnyStoredTextAndWarnsAboutDamage) {
  // Blank text and missing or extra fields are normal and give no warning. In "cut off" the amount
  // is complete, so 8.88 survives, but the claim stops at "tr" and reads as false. In "cut off
  // after claim" it is the other way round. A value of the wrong type, a negative amount and
  // 1e300, which does not fit a float, are dropped with a warning.
  const RecordCase cases[] = {
      {"empty", "", 0.0f, false, false},
      {"blank", "  \n", 0.0f, false, false},
      {"whole", R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})", 8.88f, true, false},
      {"missing field", R"({"hongbaoAmount":17.76})", 17.76f, false, false},
      {"extra field", R"({"hongbaoAmount":1.5,"gotNewUserHongbao":false,"x":[1]})", 1.5f, false, false},
      {"cut off", R"({"hongbaoAmount":8.88,"gotNewUserHongbao":tr)", 8.88f, false, true},
      {"cut off after claim", R"({"gotNewUserHongbao":true,"hongbaoAmou)", 0.0f, true, true},
      {"garbage", "\x01\xff not json", 0.0f, false, true},
      {"not an object", "[8.88, true]", 0.0f, false, true},
      {"amount as text", R"({"hongbaoAmount":"8.88","gotNewUserHongbao":true})", 0.0f, true, true},
      {"negative amount", R"({"hongbaoAmount":-5,"gotNewUserHongbao":true})", 0.0f, true, true},
      {"huge amount", R"({"hongbaoAmount":1e300,"gotNewUserHongbao":true})", 0.0f, true, true},
      {"claim as number", R"({"hongbaoAmount":8.88,"gotNewUserHongbao":1})", 8.88f, false, true},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the warnings of earlier cases out of the count.
    engine::LogCapture log;
    const HongbaoData data = HongbaoData::Parse(c.stored);
    EXPECT_FLOAT_EQ(data.hongbaoAmount, c.amount);
    EXPECT_EQ(data.gotNewUserHongbao, c.claimed);
    int warnings = 0;
    // Each comparison adds 0 or 1. Only whether there was a warning is checked, so the parser may
    // log several for one text.
    for (const auto& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings > 0, c.warns);
  }
}

TEST_F(HongbaoRecord, ADamagedRecordOfAnyLengthIsSalvagedWithoutRunningOutOfStack) {
  // With 200,000 characters, a matcher that recurses once per character would run out of stack.
  // The texts end in "cut", so they are not valid JSON and have to take the salvage path.
  const std::string blanks(200000, ' ');
  const std::string digits(200000, '0');
  const HongbaoData spaced = HongbaoData::Parse(R"({"hongbaoAmount")" + blanks + ":" + blanks + R"(12.5, "gotNewUserHongbao")" +
                                                blanks + ": true, cut");
  EXPECT_FLOAT_EQ(spaced.hongbaoAmount, 12.5f);
  EXPECT_TRUE(spaced.gotNewUserHongbao);
  // Leading zeros are not valid JSON either, yet the number still has to be read as 7.25.
  const HongbaoData padded = HongbaoData::Parse(R"({"hongbaoAmount":)" + digits + "7.25, cut");
  EXPECT_FLOAT_EQ(padded.hongbaoAmount, 7.25f);
  // A 1 followed by 200,000 zeros is far above double's limit of about 1.8e308, so the amount
  // falls back to 0.
  const HongbaoData endless = HongbaoData::Parse(R"({"hongbaoAmount":1)" + digits + ", cut");
  EXPECT_FLOAT_EQ(endless.hongbaoAmount, 0.0f) << "beyond double's range is no balance";
}

TEST_F(HongbaoRecord, SavesJsonByFieldNameInWholeCentsAndLeavesADamagedRecordUntilThen) {
  // The damaged text has to be in place before inst() is called, because that is where the stored
  // record is picked up.
  PlayerPrefs::SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount":8.88,"gotNewUserHongbao":tru)");
  HongbaoData& data = HongbaoData::inst();
  EXPECT_TRUE(data.hongbaoAmount > 8.87f);
  // Reading a damaged record does not overwrite it.
  EXPECT_EQ(PlayerPrefs::GetString(HongbaoData::SAVE_KEY), R"({"hongbaoAmount":8.88,"gotNewUserHongbao":tru)");

  // 8.88 plus the new-user amount must give 17.76. A float widened to double is not exactly 17.76,
  // so the comparison below holds only if Save rounds to whole cents.
  data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
  data.gotNewUserHongbao = true;
  data.Save();
  // Comparing parsed values leaves field order and spacing free.
  const auto stored = nlohmann::json::parse(PlayerPrefs::GetString(HongbaoData::SAVE_KEY));
  EXPECT_EQ(stored, nlohmann::json::parse(R"({"hongbaoAmount":17.76,"gotNewUserHongbao":true})"));
  EXPECT_EQ(&HongbaoData::inst(), &data);
}

class HongbaoConfig : public monetization_tests::MonetizationTest {};

TEST_F(HongbaoConfig, ValuesAreDefaultsUntilTheAnswerThenTrimmedCachedOrDefaultedWhenBlank) {
  UseChannel(R"({"config": {"hbsh": " 1 ", "blank": "   ", "jg": "30"}})");
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "0");  // nothing asked for yet

  // An optional tells "no answer yet" apart from an answer of false.
  std::optional<bool> answered;
  PlatformUtil::GetGameConfigs([&](bool result) { answered = result; }, 2);
  // The answer comes with the next step, so the flag must still be down right after the request.
  EXPECT_FALSE(PlatformUtil::IsGameParamsGot);
  world().Step();
  ASSERT_EQ(answered, true);
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
  EXPECT_EQ(PlatformUtil::GetGameParamValue("blank", "0"), "0");
  EXPECT_EQ(PlatformUtil::GetGameParamValue("absent", "dflt"), "dflt");
  // The cache holds the default given by the first caller, not the blank text, so a later caller
  // with another default would still get "0".
  EXPECT_EQ(PlatformUtil::GameConfigs.at("blank"), "0");

  // The cache answers from now on, until the next configuration answer clears it.
  UseChannel(R"({"config": {"hbsh": "0"}})");
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
  // The configuration is requested from the channel directly, which shows that the answer itself
  // clears the cache, whoever asked. The default is now "1", so the "0" below can only come from
  // the new configuration.
  channel::CoreManager::InitGameConfig(2);
  world().Step();
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "1"), "0");
}

TEST_F(HongbaoConfig, AFailedAnswerStillCountsAsArrivedAndGivesTheDefaults) {
  UseChannel(R"({"config": {"hbsh": "1"}, "configAvailable": false})");
  std::optional<bool> answered;
  PlatformUtil::GetGameConfigs([&](bool result) { answered = result; }, 2);
  world().Step();
  EXPECT_EQ(answered, false);
  // Arrival and success are separate: the flag goes up although the answer was false, so code that
  // waits for the flag is not held up by a failure.
  EXPECT_TRUE(PlatformUtil::IsGameParamsGot);
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "0");
}

TEST_F(HongbaoConfig, TheDevelopmentBuildAnswersWithTheDefaults) {
  game::DevOptions::DevBuild = true;
  UseChannel(R"({"config": {"hbsh": "1"}})");
  // A null callback must be accepted. The configured "1" is ignored in a development build, so the
  // default comes back.
  PlatformUtil::GetGameConfigs(nullptr, 2);
  world().Step();
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "0");
}

// These are static functions that need no world, hence the plain TEST. The threshold is written as
// briefly as possible, while AmountText keeps two decimals even for zero.
TEST(TixianTexts, ThresholdDropsTrailingZerosAndTheHelpAddressStaysOnItsHost) {
  EXPECT_EQ(TixianWin::ThresholdText(30.0f), "30元");
  EXPECT_EQ(TixianWin::ThresholdText(8.8f), "8.8元");
  EXPECT_EQ(TixianWin::ThresholdText(8.88f), "8.88元");
  EXPECT_EQ(game::HongbaoStarter::HongbaoUI::AmountText(0.0f), "0.00元");

  // The host may be a bare name with an optional port; a path, a user part, a scheme, an empty
  // port or a space gives no address at all. The appid is percent-encoded byte by byte in UTF-8,
  // so "中" becomes three codes and the "&" in "b&c" cannot begin a second parameter.
  struct {
    const char* host;
    const char* appid;
    std::optional<std::string> url;
  } const cases[] = {
      {"help.example.com", "123", "https://help.example.com/tx/txsm.html?appid=123"},
      {"help.example.com:8443", "a b&c=d/#", "https://help.example.com:8443/tx/txsm.html?appid=a%20b%26c%3Dd%2F%23"},
      {"h.example.com", "中", "https://h.example.com/tx/txsm.html?appid=%E4%B8%AD"},
      {"evil.com/x?", "1", std::nullopt},
      {"user@evil.com", "1", std::nullopt},
      {"https://help.example.com", "1", std::nullopt},
      {"help.example.com:", "1", std::nullopt},
      {"help example.com", "1", std::nullopt},
      {"", "1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(TixianWin::HelpPageUrl(c.host, c.appid), c.url);
  }
}

}  // namespace
