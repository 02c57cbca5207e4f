#pragma once
// What the bot has seen happen, heard through the game's own events: the boxes played (day, mini
// level, foods, coins paid, game time), the days completed, the daily-reward coins claimed, and
// when the game last moved on, so that a stalled game can be told from a slow one.
#include "engine/core/Engine.h"
#include "game/core/GameState.h"

#include <cstdint>
#include <vector>

namespace game {
class FoodItem;
class LunchBox;
enum class MiniLevelState : std::int32_t;
enum class MiniLevelType : std::int32_t;
enum class LunchBoxState : std::int32_t;
enum class CoinManagerState : std::int32_t;
}  // namespace game

namespace app {

struct BoxRecord {
  int day = 0;         // the saved day number while it was played
  int scene = 0;       // build index of the day scene
  int miniLevel = 0;   // position in the day's list
  int foods = 0;       // foods in the box when it closed
  int coins = 0;       // coins the box paid into the save
  double seconds = 0;  // game time from the box being shown to the level being completed
  bool optional = false;
  // What kind of box it was, as the level shows it.
  game::MiniLevelType type{};
  bool stacked = false;
  bool popper = false;
  bool toppings = false;
};

class AutoplayRecorder : public engine::Behaviour {
 public:
  const std::vector<BoxRecord>& Boxes() const { return boxes_; }
  int DaysCompleted() const { return daysCompleted_; }
  int DailyRewardCoins() const { return dailyRewardCoins_; }
  int CoinsPaid() const;
  int SpecialLevelsPlayed() const;
  // Game time of the last sign of progress (a state change, a food, a payout...).
  double LastProgressTime() const { return lastProgress_; }
  bool BoxInPlay() const { return inBox_; }
  int FoodsInCurrentBox() const { return current_.foods; }
  game::GameState LastGameState() const { return lastGameState_; }
  int NewDaysLoaded() const { return newDaysLoaded_; }
  // Counts any touch-driven change the bot itself cannot see through events.
  void NoteProgress();

  void OnMiniLevelState(game::MiniLevelState state, game::MiniLevelType type);
  void OnLunchBoxState(game::LunchBoxState state);
  void OnFoodAdded(game::FoodItem* food);
  void OnFoodRemoved(game::FoodItem* food);
  void OnAllFoodsRemoved();
  void OnCoinManagerState(game::CoinManagerState state);
  void OnGameState(game::GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PrintBox(const BoxRecord& box) const;
  static void NoteBoxKind(const game::LunchBox& box, BoxRecord& record);

  std::vector<BoxRecord> boxes_;
  BoxRecord current_;
  bool inBox_ = false;
  double boxStartedAt_ = 0;
  int daysCompleted_ = 0;
  int newDaysLoaded_ = 0;
  int dailyRewardCoins_ = 0;
  int lastPendingRewardCoins_ = 0;
  double lastProgress_ = 0;
  game::GameState lastGameState_{};
};

}  // namespace app
