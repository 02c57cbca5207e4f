/*
 * Exercises the daily-reward pop-up from the parsed list to the saved coins, stickers and reward
 * day. Build sets the global level, creates the system from a list and gives its timer a clock
 * that the test owns. A test then moves that clock for the days and steps the world for delays,
 * ads and animations, so the two kinds of time are independent. Progress is checked through
 * buttons, cards and PlayerPrefs. Separate tests cover the countdown text and the parser's
 * handling of faulty lists.
 */
#include "content/ContentLocation.h"
#include "content/rewards/DailyRewardList.h"
#include "content/ui/DailyRewardPopup.h"
#include "engine/facilities/DailyRewardTimer.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/monetization/ZorvPushItem.h"
#include "game/progression/DailyRewardCard.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <optional>

namespace {

using engine::PlayerPrefs;
using game::DailyRewardSystem;
using game::GameHaltState;

// The clock counts whole seconds, so a day is 86,400. The start value is just a fixed base, and
// expectations are written relative to it, such as kStart + kDay.
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kStart = 1'800'000'000;

// Five items: the state before the first reward and four rewards.
constexpr const char* kFiveItems = R"({"rewards": [
  {"type": "none"},
  {"type": "Coins", "coins": 100, "caption": "第1天"},
  {"type": "Sticker", "sticker": "Bunny", "caption": "第2天"},
  {"type": "FoodItem", "food": "LoveWaffle", "caption": "第3天"},
  {"type": "Coins", "coins": 50, "caption": "第4天"}
]})";

// Holds the built pop-up, its timer and the clock. Build has to run before the other helpers,
// because they reach through system and timer, which are null until then.
class DailyRewards : public monetization_tests::MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    // Ads last 0.2 s here, so a video is over well within the 1.2 s that the tests step after
    // tapping its button.
    UseChannel(R"({"adDefaults": {"seconds": 0.2}})");
  }

  // The pop-up as the main scene builds it, at a global level, with a clock the test turns.
  void Build(int globalLevel, const char* list = kFiveItems) {
    // The level is stored before the system exists, as it decides whether the pop-up opens by
    // itself during the steps at the end of Build.
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, globalLevel);
    system = content::BuildDailyRewardSystem(content::DailyRewardList::Parse(list, "test.json"));
    timer = system->GetComponent<engine::DailyRewardTimer>();
    // The clock reads the member through the captured pointer, so a test changes the time by
    // adding to now and needs no further call to the timer.
    timer->SetTimeSource([this] { return std::optional<std::int64_t>(now); });
    world().StepSeconds(0.3);  // past the start and the first availability answer
  }

  void Open() {
    system->Enable_DailyRewardsPopUp();
    world().Steps(2);
  }
  bool Tap(const char* name) { return engine::UIClick::Tap(name, world()); }
  // The 1.2 s cover the one second between a claim and its coins. A failed ASSERT in here leaves
  // this helper but not the calling test, which goes on with its next line.
  void ClaimAndSettle() {
    ASSERT_TRUE(Tap("DailyRewardClaimButton"));
    world().StepSeconds(1.2);
  }
  // An object that does not exist counts as not shown. An object that is active itself but sits
  // under an inactive parent is not shown either.
  bool Shown(const char* name) {
    engine::GameObject* object = FindObject(name);
    return object && object->ActiveInHierarchy();
  }
  engine::GameObject* FindObject(const char* name) { return FindBelow(system->GetTransform(), name); }
  // Searches depth first, beginning with the given object itself, and returns the first match or
  // null. Starting at the system's own transform keeps objects of the same name elsewhere in the
  // world out of the result.
  static engine::GameObject* FindBelow(engine::Transform* t, std::string_view name) {
    if (t->GetGameObject()->GetName() == name) return t->GetGameObject();
    for (engine::Transform* child : t->Children()) {
      if (engine::GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
  }
  // The index is that of the list, where 0 is the state before the first reward, so Card(1)
  // belongs to the first day.
  game::DailyRewardCard& Card(int i) { return *system->dailyRewardItems[i].card; }
  static bool On(const engine::Ref<engine::Image>& image) { return image->GetGameObject()->ActiveSelf(); }
  int Coins() { return game::SimpleSaveSystem::Instance()->GetCoins(); }
  std::string Countdown() { return system->nextRewardTime_text->GetText(); }

  DailyRewardSystem* system = nullptr;
  engine::DailyRewardTimer* timer = nullptr;
  std::int64_t now = kStart;
};

TEST(DailyRewardCountdown, LabelIsABlankThenHoursMinutesAndSeconds) {
  // Hours are neither padded nor wrapped at a day: 18,189 s give " 5:03:09" and 86,400 s give "
  // 24:00:00". Minutes and seconds have two digits, and a negative remainder is shown as zero.
  const std::pair<std::int64_t, const char*> cases[] = {
      {5 * 3600 + 3 * 60 + 9, " 5:03:09"}, {0, " 0:00:00"},     {59, " 0:00:59"},
      {kDay, " 24:00:00"},                 {kDay - 1, " 23:59:59"}, {-5, " 0:00:00"},
  };
  for (const auto& [seconds, label] : cases) EXPECT_EQ(DailyRewardSystem::FormatCountdown(seconds), label) << seconds;
}

TEST_F(DailyRewards, FiveItemsGiveFourRewardsThenEveryCardIsRewardedAndNoButtonIsLeft) {
  Build(4);
  ASSERT_TRUE(system->PopUpOpened) << "a reward is due at level 4";
  EXPECT_TRUE(On(Card(1).nextReward_Image));
  EXPECT_TRUE(On(Card(2).white_Image));
  EXPECT_FALSE(On(Card(2).nextReward_Image));

  // One round is one day: claim, check that the tick replaces the ring on this card and that the
  // ring moves to the next, then turn the clock to the following day.
  for (int reward = 1; reward <= 4; ++reward) {
    SCOPED_TRACE(reward);
    ASSERT_TRUE(Shown("DailyRewardClaimButton"));
    EXPECT_FALSE(Shown("NextRewardTime")) << "no countdown while a reward is due";
    ClaimAndSettle();
    EXPECT_EQ(system->RewardDay(), reward);
    EXPECT_TRUE(On(Card(reward).tick_Image));
    EXPECT_FALSE(On(Card(reward).nextReward_Image));
    // After the fourth reward there is no next card and no countdown, so these checks stop at the
    // third.
    if (reward < 4) {
      EXPECT_TRUE(On(Card(reward + 1).nextReward_Image));
      EXPECT_FALSE(Shown("DailyRewardClaimButton"));
      EXPECT_TRUE(Shown("NextRewardTime"));
    }
    now += kDay;
    world().StepSeconds(0.5);  // the countdown sees the next reward due
  }
  EXPECT_TRUE(system->allRewardsCompleted);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(On(Card(i).tick_Image)) << i;
  for (const char* button : {"DailyRewardClaimButton", "DailyRewardNextDayRvButton", "DailyRewardNextDayNoRvButton",
                             "NextRewardTime", "Clock"}) {
    EXPECT_FALSE(Shown(button)) << button;
  }
  // The two coin entries give 100 + 50 = 150; the sticker and the food add no coins.
  EXPECT_EQ(Coins(), 150);

  // A fifth day pays nothing, whichever way it is asked for.
  system->Claim_Button_Clicked();
  world().StepSeconds(1.2);
  EXPECT_EQ(system->RewardDay(), 4);
  EXPECT_EQ(Coins(), 150);
}

TEST_F(DailyRewards, CoinsLandOneSecondAfterTheClaimAndSurviveAClosedGame) {
  Build(4);
  // The handler is registered as a plain function pointer, so its lambda cannot capture and the
  // counter has to be static. A static keeps its value between runs in one process, hence the
  // reset.
  static int updates;
  updates = 0;
  // The unary plus turns the lambda into a function pointer. Keeping it in a variable lets Remove
  // be given the same pointer as Add.
  constexpr auto count = +[] { ++updates; };
  DailyRewardSystem::s_DrUpdated_event.Add(count);
  ASSERT_TRUE(Tap("DailyRewardClaimButton"));
  // The loop steps until the coins arrive but gives up after 2 s, so a payout that never comes
  // fails the checks below instead of hanging the test.
  const double claimed = world().Now();
  while (Coins() == 0 && world().Now() - claimed < 2) world().Step();
  EXPECT_EQ(Coins(), 100);
  // Allows 3/60 = 0.05 s either way, since the arrival is noticed at the end of a world step and
  // not at the exact moment.
  EXPECT_NEAR(world().Now() - claimed, 1.0, 3.0 / 60);
  EXPECT_EQ(updates, 1);
  // The default of -1 tells a stored 0 from a key that was never written, so this shows that the
  // pending amount was cleared after being paid.
  EXPECT_EQ(PlayerPrefs::GetInt(DailyRewardSystem::s_DailyRewardPendingCoins_Key, -1), 0);
  DailyRewardSystem::s_DrUpdated_event.Remove(count);
}

TEST_F(DailyRewards, CoinsClaimedJustBeforeTheGameClosedArePaidAtTheNextStart) {
  // These values stand for what a closed game left behind, so they must be stored before Build
  // starts the system. The pending 100 join the saved 20 to make 120, and at level 1 the pop-up
  // stays shut, so nothing was claimed in this run.
  PlayerPrefs::SetInt(DailyRewardSystem::s_DailyRewardPendingCoins_Key, 100);
  PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, 20);
  Build(1);
  EXPECT_EQ(Coins(), 120);
  EXPECT_EQ(PlayerPrefs::GetInt(DailyRewardSystem::s_DailyRewardPendingCoins_Key, -1), 0);
}

TEST_F(DailyRewards, AVideoTakesTheNextRewardAndTheCountdownKeepsItsTarget) {
  Build(4);
  ClaimAndSettle();
  // One of the 24 hours passes, which leaves 23:00:00. Without it, a timer wrongly restarted by
  // the video would show the same text as one left alone.
  now += 3600;
  world().Steps(2);
  EXPECT_EQ(Countdown(), " 23:00:00");
  ASSERT_TRUE(Shown("DailyRewardNextDayRvButton")) << "a video is ready for the next day";
  EXPECT_FALSE(Shown("DailyRewardNextDayNoRvButton"));
  ASSERT_NE(game::LumoAnalyticsService::LastEvent("rvImpression"), nullptr);

  ASSERT_TRUE(Tap("DailyRewardNextDayRvButton"));
  // Read before the world is stepped, so the tap itself must lock the button and not some later
  // stage of the video.
  EXPECT_FALSE(system->nextDay_Rv_Button->GetInteractable());
  world().StepSeconds(1.2);
  EXPECT_EQ(system->RewardDay(), 2);
  // The sticker's name is also the PlayerPrefs key that marks it as owned.
  EXPECT_EQ(PlayerPrefs::GetInt("Bunny", 0), 1);
  EXPECT_EQ(Countdown(), " 23:00:00") << "the timer was not restarted";
  // The target is an absolute time, one day after the first claim. A restart at the video would
  // have moved it to kStart + 3600 + kDay.
  EXPECT_EQ(timer->Evaluate().nextReward, kStart + kDay);
  const game::AnalyticsEvent* watched = game::LumoAnalyticsService::LastEvent("rvWatched");
  ASSERT_NE(watched, nullptr);
  EXPECT_EQ(std::get<std::string>(watched->params.at("location")), "DailyReward");
  EXPECT_TRUE(Shown("DailyRewardNextDayRvButton")) << "the day after can be taken the same way";
}

TEST_F(DailyRewards, AFailedVideoPaysNothingAndLeavesTheButtonsUsable) {
  // The settings are set again before Build, this time with one ad entry that reports a failure.
  UseChannel(R"({"adDefaults": {"seconds": 0.2}, "ads": {"sign_mfzs": {"result": "fail"}}})");
  Build(4);
  ClaimAndSettle();
  ASSERT_TRUE(Tap("DailyRewardNextDayRvButton"));
  world().StepSeconds(1.2);
  // The day stays at 1 from the ordinary claim, so the failed video has not advanced it, and the
  // button can be tried again.
  EXPECT_EQ(system->RewardDay(), 1);
  EXPECT_TRUE(system->nextDay_Rv_Button->GetInteractable());
}

TEST_F(DailyRewards, OpensByItselfOnlyFromGlobalLevelThree) {
  for (const int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    // The first level uses the fixture that the framework has already set up. The others need a
    // fresh one, and the framework's own TearDown closes the last.
    if (level > 1) {
      TearDown();
      SetUp();
    }
    Build(level);
    EXPECT_EQ(system->PopUpOpened, level >= 3);
    // The reward is available at all four levels, so the level is what keeps the pop-up shut at 1
    // and 2, not a missing reward.
    EXPECT_TRUE(system->rewardAvailable);
    EXPECT_EQ(game::GameManager::Instance()->IsHalted(), level >= 3);
    if (level >= 3) {
      // The pop-up has to be closed here, or the check after the level load could not tell a
      // second opening from one that never closed.
      ASSERT_TRUE(Tap("DailyRewardBackButton"));
      EXPECT_FALSE(system->PopUpOpened);
      EXPECT_EQ(game::GameManager::Instance()->HaltState, GameHaltState::UnHaltTheGame);
    }
    // Each day scene that loads asks again, from level 3 on.
    game::LevelLoadSystem::s_LoadLevelCompleted_Event.Invoke();
    world().StepSeconds(0.3);
    EXPECT_EQ(system->PopUpOpened, level >= 3);
  }
}

TEST_F(DailyRewards, OpeningTwiceNeedsOneCloseAndLeavesNothingCovered) {
  // At level 1 the pop-up does not open by itself, so the two calls below are the only openings
  // that can be counted.
  Build(1);
  auto* push = MakeObject("PushItem")->AddComponent<game::ZorvPushItem>();
  push->Show();
  Open();
  Open();
  // The second opening must not raise the shared window count to 2, because the single close below
  // takes away one and would leave the push item covered.
  EXPECT_EQ(game::ZorvPushItem::popWindowsNum, 1);
  ASSERT_TRUE(Tap("DailyRewardBackButton"));
  EXPECT_FALSE(system->PopUpOpened);
  EXPECT_EQ(game::ZorvPushItem::popWindowsNum, 0);
  EXPECT_FALSE(game::GameManager::Instance()->IsHalted());
}

TEST(DailyRewardListContent, TheShippedListLoadsWithEveryKindOfReward) {
  const content::DailyRewardList list =
      content::DailyRewardList::Load((content::ContentDirectory() / "rewards/daily_rewards.json").string());
  // The streamed text is evaluated only when the check fails, and then the list has a first error,
  // so front() is not called on an empty list.
  EXPECT_TRUE(list.Errors().empty()) << list.Errors().front();
  ASSERT_GE(list.Records().size(), 5u);
  EXPECT_EQ(list.Records()[0].item.dailyRewardType, game::DailyRewardType::none);
  for (const game::DailyRewardType type : {game::DailyRewardType::Coins, game::DailyRewardType::Color,
                                           game::DailyRewardType::Sticker, game::DailyRewardType::FoodItem}) {
    bool found = false;
    // The search starts at 1, since entry 0 is the empty one checked above and is not a reward.
    for (std::size_t i = 1; i < list.Records().size(); ++i) found |= list.Records()[i].item.dailyRewardType == type;
    EXPECT_TRUE(found) << game::ToString(type);
  }
}

TEST(DailyRewardListContent, MistakesNameFileEntryAndFieldAndKeepTheDays) {
  struct Case {
    const char* entry;
    const char* error;
  };
  // The error is a fragment that must occur in the message, so some cases name just the entry and
  // the field and leave the wording open.
  const Case cases[] = {
      {R"({"type": "Gems"})", "entry 1: field \"type\": unknown reward type"},
      {R"({"type": "Coins"})", "entry 1: field \"coins\": missing"},
      {R"({"type": "Coins", "coins": -5})", "entry 1: field \"coins\""},
      {R"({"type": "Sticker", "sticker": "Dragon"})", "entry 1: field \"sticker\": unknown sticker"},
      {R"({"type": "FoodItem", "food": 3})", "entry 1: field \"food\": expected text"},
      {R"({"type": "Color", "color": "pink"})", "entry 1: field \"color\""},
      {R"([1])", "entry 1: expected an object"},
  };
  for (const Case& c : cases) {
    // The faulty entry is placed between two good ones, which makes it entry 1 when counting from
    // 0. All three records must remain: dropping the bad one would move the 10 coins from the
    // second day to the first.
    const std::string text = std::string(R"({"rewards": [{"type": "none"}, )") + c.entry +
                             R"(, {"type": "Coins", "coins": 10}]})";
    const content::DailyRewardList list = content::DailyRewardList::Parse(text, "rewards.json");
    ASSERT_EQ(list.Errors().size(), 1u) << c.entry;
    EXPECT_NE(list.Errors()[0].find(std::string("rewards.json: ") + c.error), std::string::npos) << list.Errors()[0];
    ASSERT_EQ(list.Records().size(), 3u);
    EXPECT_EQ(list.Records()[1].item.dailyRewardType, game::DailyRewardType::none) << "an empty card keeps the days";
    EXPECT_EQ(list.Records()[2].item.CoinsToReward, 10);
  }
  const content::DailyRewardList first =
      content::DailyRewardList::Parse(R"({"rewards": [{"type": "Coins", "coins": 10}]})", "rewards.json");
  // One written entry becomes two records, because index 0 is reserved for the state before the
  // first reward.
  ASSERT_EQ(first.Records().size(), 2u) << "a reward written first is moved behind the empty entry, not lost";
  EXPECT_EQ(first.Records()[1].item.CoinsToReward, 10);
  EXPECT_FALSE(content::DailyRewardList::Parse("{\"rewards\": [", "rewards.json").Errors().empty());
}

TEST_F(DailyRewards, AnEmptyListIsCompletedAndNeverOpensByItself) {
  // Level 5 is above the opening threshold and the list parses to no rewards, so the empty list
  // alone is what keeps the pop-up shut.
  Build(5, R"({"rewards": []})");
  EXPECT_TRUE(system->allRewardsCompleted);
  EXPECT_FALSE(system->PopUpOpened);
  // Opening it by hand and claiming must be harmless too: the reward day stays at 0.
  Open();
  system->Claim_Button_Clicked();
  world().StepSeconds(1.2);
  EXPECT_EQ(system->RewardDay(), 0);
}

}  // namespace
