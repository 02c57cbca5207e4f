#pragma once
// Plays whole days the way a player would: presses play, picks tray sets by lifting the finger over
// them (scrolling the tray when a set is out of view), drags over free spots or along open floor,
// claims pop-ups and rewards and goes on. It reads the scene to decide (which screen is up, where
// the box and the tray are, which spots are free) but acts only through touches.
#include "app/AutoplayDecorator.h"
#include "app/AutoplayHands.h"
#include "app/AutoplayPackingPlan.h"
#include "app/AutoplayRecorder.h"
#include "app/AutoplaySpecialLevel.h"
#include "app/SeenThisFrame.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectsOfType.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
}  // namespace engine

namespace game {
class CongratsContinueButton;
class FoodItemSet;
class KitchenEnvironment;
class KitchenUpgradeCard;
class LevelManager;
class LunchBox;
class LunchBoxStackLayer;
class LunchBoxStacked;
class MiniLevel;
class Placement;
class Unlockable;
}  // namespace game

namespace app {

class AutoplayBot {
 public:
  // The game counts as stalled after this long without any sign of progress.
  static constexpr double kStallSeconds = 120.0;
  // Touches on one tray set that took nothing off it before the box counts as unfinishable.
  static constexpr int kFruitlessTouchLimit = 8;
  // A panel nobody has a rule for is dismissed after this long without progress.
  static constexpr double kDismissAfterSeconds = 4.0;
  static constexpr int kFramesAfterSelection = 8;
  // A slow slide: the tray moves about 0.06 of a slot per frame at this pace.
  static constexpr float kScrollPixelsPerFrame = 3.0f;

  AutoplayBot(engine::World& world, int days);

  // Plays until `days` days are completed and the next one is up; 0 on success, 1 when a box could
  // not be finished or the game stalled (the reason is printed).
  int Run();
  // On by default: a player with spare coins spends them on the kitchen.
  void SetBuysKitchenUpgrades(bool buys) { buysKitchenUpgrades_ = buys; }
  // Days, boxes, coins, times and frame costs, as printed at the end of a run.
  void PrintSummary(double wallSeconds) const;

  const AutoplayRecorder& Recorder() const { return *recorder_; }
  const AutoplayHands& Hands() const { return hands_; }

 private:
  bool Finished() const;
  bool HandlePopUps();
  bool HandleCelebration();
  bool PressPlay();
  // In AutoplayBotKitchen.cpp and AutoplayBotRateUs.cpp.
  bool BuyKitchenUpgrades();
  bool AnswerRateUs();
  bool PlayBox();
  bool PlaySpecialBox(game::LunchBox& box);
  bool SelectSet(game::FoodItemSet& set);
  void ScrollTowards(game::FoodItemSet& set);
  bool PlaceFoods(game::LunchBox& box, game::FoodItemSet& set);
  // The planned spots still open for the set's foods; nothing when the plan leaves the set to find
  // its own spots (no packing found, or a stackable set left to stack).
  std::optional<std::vector<int>> PlannedSpots(game::LunchBox& box, const game::FoodItemSet& set,
                                               const std::vector<SeenSpot>& spots);
  bool TapAnyDismissButton();
  // The special boxes (AutoplayBotBoxes.cpp): a popper's prompt, a stacked box's trays and a
  // dessert box's shaker. Each returns true when it acted or waited this turn.
  bool OpenPopperBox();
  bool PlayToppings(game::LunchBox& box);
  bool PlayStackedBox(game::LunchBox& box, game::LunchBoxStacked& stacked);
  game::LunchBoxStackLayer* NextTray(game::LunchBox& box);
  // The sets of the level in play, shown or not.
  std::vector<game::FoodItemSet*> CurrentTraySets();
  // The box's grid spots and how the bot sees each of them on this frame.
  struct SpotsSeen {
    std::vector<game::Placement*> spots;
    std::vector<SeenSpot> seen;
  };
  const SpotsSeen& SeeSpots(const game::LunchBox& box);
  game::FoodItemSet* SetForTray(game::LunchBox& box, const game::LunchBoxStackLayer& tray);
  bool HasRoomOnTray(game::LunchBox& box, const game::FoodItemSet& set, const game::LunchBoxStackLayer& tray);
  void Fail(const std::string& reason);
  game::MiniLevel* CurrentLevel();

  engine::World& world_;
  int days_;
  AutoplayHands hands_;
  AutoplaySpecialLevel special_{hands_};
  AutoplayDecorator decorator_;
  AutoplayRecorder* recorder_ = nullptr;
  std::string failure_;
  // The tray set being emptied, and how many touches on it took nothing off it.
  engine::Ref<game::FoodItemSet> workingSet_;
  int fruitlessTouches_ = 0;
  // The packing the grid foods follow, and the box and tray sets it was made for.
  AutoplayPackingPlan plan_;
  engine::Ref<game::LunchBox> plannedBox_;
  std::vector<engine::Ref<game::FoodItemSet>> plannedSets_;
  // Which way a finger drag moves the tray, learnt from the first scroll.
  float scrollSign_ = 1.0f;
  // The box whose start screen the bot last went shopping from, so it goes in once per box.
  engine::Ref<game::LunchBox> kitchenVisitedFor_;
  bool buysKitchenUpgrades_ = true;
  // Taps on a popper that did not pop it; after a few the bot opens the box anyway.
  int popperTries_ = 0;
  // What the bot looks at every frame, found again only when the scene's make-up changes.
  engine::ObjectsOfType<game::LevelManager> levelManagers_;
  engine::ObjectsOfType<game::Unlockable> unlockWindows_;
  engine::ObjectsOfType<game::CongratsContinueButton> congratsPanels_;
  engine::ObjectsOfType<game::FoodItemSet> traySets_;
  engine::ObjectsOfType<game::KitchenEnvironment> kitchens_;
  engine::ObjectsOfType<game::KitchenUpgradeCard> kitchenCards_;
  engine::ObjectsOfType<engine::Button> buttons_;
  SeenThisFrame<SpotsSeen> spotsSeen_;
  SeenThisFrame<std::vector<game::FoodItemSet*>> traySetsSeen_;
};

}  // namespace app
