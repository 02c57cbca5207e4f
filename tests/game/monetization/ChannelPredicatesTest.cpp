/*
 * Checks which ZorvAdsManager predicates hold for a channel name, a development build or a project
 * id. Predicates() reads them in one fixed order, so a test compares a whole row and an unexpected
 * true fails just as a missing one does. The channel has to be chosen before the row is read.
 */
#include "game/monetization/ZorvAdsManager.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <vector>

namespace {

using game::ZorvAdsManager;
using monetization_tests::MonetizationTest;

// Oppo, Opposd, Vivo, 4399, Common, Sucai, Huawei, Meizu, XiaoMi, ZTG, Test
using Flags = std::vector<bool>;

// The order must match the alias comment and the columns of the table below. Vectors of different
// length are unequal, so a new entry here needs a new value in each expected row.
Flags Predicates() {
  return {ZorvAdsManager::IsOppoChannel(),   ZorvAdsManager::IsOpposdChannel(), ZorvAdsManager::IsVivoChannel(),
          ZorvAdsManager::Is4399Channel(),   ZorvAdsManager::IsCommonChannel(), ZorvAdsManager::IsSucaiChannel(),
          ZorvAdsManager::IsHuaweiChannel(), ZorvAdsManager::IsMeizuChannel(),  ZorvAdsManager::IsXiaoMiChannel(),
          ZorvAdsManager::IsZTGChannel(),    ZorvAdsManager::IsTest()};
}

class ChannelPredicates : public MonetizationTest {};

TEST_F(ChannelPredicates, EachChannelNameSwitchesItsOwnPredicates) {
  struct Case {
    const char* channel;
    Flags expected;
  };
  // Similar names do not behave alike: "opposd" is not an oppo channel, but "vivosd" is a vivo
  // one. Case matters as well, since "OPPO" gives the same row as the unrelated name "desktop".
  const std::vector<Case> cases = {
      //          oppo   opposd vivo   4399   common sucai  huawei meizu  xiaomi ztg    test
      {"oppo",     {true,  false, false, false, false, false, false, false, false, false, false}},
      {"oppo2",    {true,  false, false, false, false, false, false, false, false, true,  false}},
      {"oppoml",   {true,  false, false, false, false, false, false, false, false, true,  false}},
      {"oppomj",   {true,  false, false, false, false, false, false, false, false, true,  false}},
      {"opposd",   {false, true,  false, false, false, false, false, false, false, true,  false}},
      {"vivo",     {false, false, true,  false, false, false, false, false, false, false, false}},
      {"vivosd",   {false, false, true,  false, false, false, false, false, false, true,  false}},
      {"vivoml",   {false, false, true,  false, false, false, false, false, false, true,  false}},
      {"ad4399",   {false, false, false, true,  false, false, false, false, false, false, false}},
      {"common",   {false, false, false, false, true,  false, false, false, false, false, false}},
      {"sucai",    {false, false, false, false, false, true,  false, false, false, false, true}},
      {"huawei",   {false, false, false, false, false, false, true,  false, false, false, false}},
      {"meizu",    {false, false, false, false, false, false, false, true,  false, false, false}},
      {"xiaomi",   {false, false, false, false, false, false, false, false, true,  false, false}},
      {"xiaomily", {false, false, false, false, false, false, false, false, true,  false, false}},
      {"desktop",  {false, false, false, false, false, false, false, false, false, true,  false}},
      {"OPPO",     {false, false, false, false, false, false, false, false, false, true,  false}},
  };
  for (const Case& c : cases) {
    UseChannelNamed(c.channel);
    EXPECT_EQ(Predicates(), c.expected) << c.channel;
  }
}

TEST_F(ChannelPredicates, TheDevelopmentBuildAddsOppoOpposdVivoAndTest) {
  game::DevOptions::DevBuild = true;
  UseChannelNamed("huawei");
  // The huawei predicate stays true: the development build adds flags to those of the channel and
  // does not replace them.
  EXPECT_EQ(Predicates(), (Flags{true, true, true, false, false, false, true, false, false, false, true}));
}

TEST_F(ChannelPredicates, ATestProjectIdMakesATestBuild) {
  UseChannel(R"({"channel": "vivo", "prjid": "9001"})");
  EXPECT_FALSE(ZorvAdsManager::IsTest());
  // The same channel turns into a test build once the list holds its id 9001, so the list is
  // consulted at each question.
  ZorvAdsManager::testProjectIds = {"9000", "9001", "9002", "9003"};
  EXPECT_TRUE(ZorvAdsManager::IsTest());
  // The list is static, so it is emptied to keep these ids out of tests that run later in the
  // process.
  ZorvAdsManager::testProjectIds.clear();
}

}  // namespace
