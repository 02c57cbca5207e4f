/*
 * Checks the saved progress, coins and settings that SimpleSaveSystem keeps in PlayerPrefs, mostly
 * by calling one of its methods and then reading the raw key. Tests get the system through Store,
 * which steps the world once so that the keys exist before they are changed. The last test works
 * with real processes and files: it kills a child in the middle of saving and checks that the day
 * and scene read back still belong together.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/CoinManager.h"
#include "tests/support/GameTest.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace game;
using engine::PlayerPrefs;
using testing_support::GameTest;

namespace {

class SaveStore : public GameTest {
 protected:
  SimpleSaveSystem* Store() {
    SimpleSaveSystem* store = SimpleSaveSystem::Instance();
    world().Step();  // Start creates the key slots
    return store;
  }
  int coinEvents_ = 0;
};

TEST_F(SaveStore, FreshInstallCreatesTheProgressKeys) {
  Store();
  // The default of -1 is never a fresh value, so a key that was not created fails here instead of
  // passing as 1 or 0.
  for (const char* key : {"GlobalLevelNumber", "DayNumber", "SceneIndex", "MiniLevelNumber"}) {
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1) << key;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("NarrativeProgressBarNum"));
}

TEST_F(SaveStore, DayCompletionAdvancesTheDayAndWrapsTheScene) {
  struct Case {
    int sceneIndex, expectedScene;
  };
  // The same store serves all three rounds, so each round writes every key it checks again. Scene
  // 10 still moves on to 11; 11 is the last and goes back to 1.
  for (Case c : {Case{1, 2}, Case{10, 11}, Case{11, 1}}) {
    SimpleSaveSystem* store = Store();
    PlayerPrefs::SetInt("SceneIndex", c.sceneIndex);
    PlayerPrefs::SetInt("DayNumber", 4);
    PlayerPrefs::SetInt("MiniLevelNumber", 5);
    PlayerPrefs::SetInt("NarrativeProgressBarNum", 3);
    store->SaveOnDayCompleted();
    EXPECT_EQ(PlayerPrefs::GetInt("SceneIndex"), c.expectedScene);
    EXPECT_EQ(PlayerPrefs::GetInt("DayNumber"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("MiniLevelNumber"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NarrativeProgressBarNum"), 1);
  }
}

TEST_F(SaveStore, DayCompletionDoesNotPayTheLastBoxTwice) {
  SimpleSaveSystem* store = Store();
  PlayerPrefs::SetInt("Coins", 1000);
  // 1000 saved plus a payout of 80 gives 1080 once SaveCoins has run; completing the day
  // afterwards must not add the 80 again.
  CoinManager::Instance()->UpdateCurrentCoins(80);
  store->SaveCoins();  // the last box's collect animation banks its payout
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1080);
  store->SaveOnDayCompleted();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1080);
}

TEST_F(SaveStore, CoinOperations) {
  SimpleSaveSystem* store = Store();
  struct Counter : engine::Behaviour {
    int events = 0;
    void On() { ++events; }
  };
  auto* counter = MakeObject("counter")->AddComponent<Counter>();
  SimpleSaveSystem::s_CoinsUpdated_event.Add(counter, &Counter::On);

  // The balance goes 30, then 0 because 50 is more than 30, then 25, then 1000. These four calls
  // account for the four events counted below.
  store->SetCoins(30);
  store->DebitCoins(50);
  EXPECT_EQ(store->GetCoins(), 0) << "a debit larger than the balance leaves 0";
  store->AddCoins(25);
  store->AddCoins();
  EXPECT_EQ(store->GetCoins(), 1000) << "the test button replaces the balance";
  EXPECT_EQ(counter->events, 4);
  CoinManager::Instance()->UpdateCurrentCoins(5);
  store->SaveCoins();
  EXPECT_EQ(counter->events, 4) << "banking a payout raises nothing";
  // The event is static and outlives this test, so the handler is taken off before the counter
  // goes away.
  SimpleSaveSystem::s_CoinsUpdated_event.Remove(counter, &Counter::On);

  struct Funds {
    int balance, required;
    bool has;
  };
  // A balance equal to the price is enough, but an empty balance has no funds even when the price
  // is 0; with 5 coins a price of 0 is covered.
  for (Funds f : {Funds{0, 0, false}, Funds{100, 100, true}, Funds{99, 100, false}, Funds{5, 0, true}}) {
    store->SetCoins(f.balance);
    EXPECT_EQ(store->HasFunds(f.required), f.has) << f.balance << " for " << f.required;
  }
}

TEST_F(SaveStore, SettingsAreCreatedOnReadAndToggleOnlyZeroAndOne) {
  SimpleSaveSystem* store = Store();
  // Reading a setting that was never saved stores 1, which means on, so the toggle that follows
  // has a value to flip to 0.
  EXPECT_TRUE(store->IsSoundsOn());
  EXPECT_EQ(PlayerPrefs::GetInt("SoundSetting", -1), 1);
  store->Save_SoundsSetting();
  EXPECT_EQ(PlayerPrefs::GetInt("SoundSetting"), 0);
  EXPECT_FALSE(store->IsSoundsOn());

  PlayerPrefs::SetInt("MusicSetting", 7);
  EXPECT_FALSE(store->IsMusicOn()) << "a value other than 0 or 1 reads as off";
  store->Save_MusicSetting();
  EXPECT_EQ(PlayerPrefs::GetInt("MusicSetting"), 7) << "and the toggle leaves it alone";
}

TEST_F(SaveStore, TypedAccessorsForCallerKeys) {
  SimpleSaveSystem* store = Store();
  EXPECT_EQ(store->Get_LunchBoxColor("LunchBox3_LunchBoxColor"), "");
  EXPECT_TRUE(PlayerPrefs::HasKey("LunchBox3_LunchBoxColor")) << "an empty value is stored on first read";
  store->Save_LunchBoxColor("LunchBox3_LunchBoxColor", "red_White");
  EXPECT_EQ(store->Get_LunchBoxColor("LunchBox3_LunchBoxColor"), "red_White");

  EXPECT_FALSE(store->Get_IsLunchBoxUnlocked("LunchBox2_UnlockedStatus"));
  store->Save_LunchBoxUnlocked("LunchBox2_UnlockedStatus");
  EXPECT_TRUE(store->Get_IsLunchBoxUnlocked("LunchBox2_UnlockedStatus"));

  EXPECT_EQ(store->Get_KitchenItemUpgrade_Level("Room"), 1);
  store->Save_KitchenItemUpgrade_Level(3, "Room");
  EXPECT_EQ(store->Get_KitchenItemUpgrade_Level("Room"), 3);

  // The key is only passed in, not a day number: each save moves the stored day on by one, so two
  // saves give 2.
  store->Save_DailyRewardDay("DailyRewardDay");
  store->Save_DailyRewardDay("DailyRewardDay");
  EXPECT_EQ(store->Get_DailyRewardDay("DailyRewardDay"), 2);
  EXPECT_FALSE(store->Get_IsRateUsShown());
  store->Save_RateUsShown();
  EXPECT_TRUE(store->Get_IsRateUsShown());
}

// A process killed while a day is being completed leaves the old day or the new one, never a mix.
TEST(SaveStoreCrash, DayCompletionIsAllOrNothing) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("bento-day-crash-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::mt19937 random(std::random_device{}());
  // The directory is kept between rounds, so each child carries on from the day the last one
  // reached and the scene wraps many times over a run.
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child opens its own store and world and loops until it is killed, so it never gets back
    // into the test runner.
    if (child == 0) {
      engine::Log::SetPrinting(false);
      PlayerPrefs::Open(dir);
      engine::World world;
      SimpleSaveSystem* store = SimpleSaveSystem::Instance();
      world.Step();
      for (;;) {
        PlayerPrefs::SetInt("MiniLevelNumber", 4);
        store->SaveOnDayCompleted();
      }
    }
    // A random wait of 2 to 30 milliseconds makes the kill land at different points, during
    // start-up or inside a save.
    usleep(std::uniform_int_distribution<int>(2000, 30000)(random));
    // SIGKILL cannot be caught, so the child gets no chance to flush or tidy up.
    kill(child, SIGKILL);
    // Waiting makes sure the child is gone before its files are opened here, and leaves no zombie
    // process.
    waitpid(child, nullptr, 0);

    PlayerPrefs::Open(dir);
    // The defaults of 1 cover a child killed before it wrote anything. As an example of the check
    // below, day 11 belongs to scene 11 and day 12 to scene 1, since (12 - 1) % 11 + 1 is 1.
    const int day = PlayerPrefs::GetInt("DayNumber", 1);
    const int scene = PlayerPrefs::GetInt("SceneIndex", 1);
    // Both start at 1 and advance together, the scene wrapping after 11.
    EXPECT_EQ(scene, (day - 1) % 11 + 1) << "round " << round << ": day " << day << " scene " << scene;
    // Closed before the next fork, so the next child does not inherit an open store.
    PlayerPrefs::Close();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
