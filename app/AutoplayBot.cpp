/*
 * Plays the game through touches until the wanted days are done. Each turn of Run tries its rules
 * in a fixed order, and the first that reports acting ends the turn, so the next decision starts
 * from the scene as it then is. Within a box, PlayBox works on one tray set at a time: it selects
 * it, scrolls to it or places its foods. The recorder's last progress time drives both the stall
 * check and the dismissal of unknown panels. Fail stores a reason, which Run picks up on a later
 * turn.
 */
#include "app/AutoplayBot.h"

#include "app/BotSight.h"
#include "app/FoodStrokePlanner.h"
#include "channel/DesktopChannel.h"
#include "content/foods/FoodCatalogue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/progression/Unlockable.h"
#include "game/ui/CongratsContinueButton.h"
#include "game/ui/ThreeDScrollBar.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace app {
namespace {

bool GameHalted() {
  const game::GameManager* manager = game::GameManager::InstanceIfAny();
  return manager && manager->IsHalted();
}

// A full-screen ad covers the game: a player can touch nothing under it until it ends (without a
// window the channel ends it by itself). Taps under it would also reach buttons a player could
// not, such as a rewarded offer whose video cannot start while another ad shows.
bool AdOnScreen() { return channel::DesktopChannel::Get().CurrentAd().has_value(); }

// Where the finger lifts to pick the set: the centre of its collider (`slot`), or the set itself.
engine::Vector3 SetCentre(const game::FoodItemSet& set, const engine::Collider* slot) {
  const engine::Transform* transform = set.GetTransform();
  return slot ? transform->TransformPoint(slot->GetCenter()) : transform->GetPosition();
}

// The strip may show the tray through its own camera; screen points and rays must come from that
// one, or they miss the set.
const engine::Camera* TrayCamera(const game::FoodItemSet& set) {
  if (const game::ThreeDScrollBar* strip = set.GetComponentInParent<game::ThreeDScrollBar>())
    if (const engine::Camera* camera = strip->ThreeDScrollCamera()) return camera;
  return engine::Camera::Main();
}

// Where a finger can lift to pick the set: the visible point of its slot nearest the middle of the
// tray's view that the game's own ray would find the set at. A set at the strip's end may show
// only in part.
std::optional<engine::Vector2> PickPoint(const engine::Camera& camera, const game::FoodItemSet& set) {
  // Tries a 7 by 7 grid of points in the plane of the slot's centre, over 90 percent of its width
  // and height so none lies on an edge. With no box collider all of them fall on the set's own
  // position.
  const engine::BoxCollider* slot = set.GetGameObject()->GetComponent<engine::BoxCollider>();
  const engine::Vector3 half = slot ? slot->GetSize() * 0.45f : engine::Vector3(0.0f);
  const engine::Vector3 centre = slot ? slot->GetCenter() : engine::Vector3(0.0f);
  const engine::Rect pixels = camera.PixelRect();
  const engine::Vector2 middle{pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f};
  const int mask = 1 << set.GetGameObject()->GetLayer();
  std::optional<engine::Vector2> best;
  float bestDistance = std::numeric_limits<float>::max();
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const engine::Vector3 local = centre + engine::Vector3{half.x * (2.0f * i / kSteps - 1.0f),
                                                             half.y * (2.0f * j / kSteps - 1.0f), 0.0f};
      const std::optional<engine::Vector2> screen =
          ScreenPointOf(camera, set.GetTransform()->TransformPoint(local), 0.01f);
      if (!screen || !IsOpenScreenPoint(*screen)) continue;
      const float distance = glm::length(*screen - middle);
      if (distance >= bestDistance) continue;
      const engine::Collider* hit = CastThrough(camera, *screen, mask);
      // A point where the ray meets something else is no use: the touch would not pick this set.
      if (!hit || !IsWithin(*hit->GetGameObject(), *set.GetGameObject())) continue;
      best = screen;
      bestDistance = distance;
    }
  }
  return best;
}

bool PlacedFreely(const game::FoodItemData& data) {
  const content::FoodRecord* record = content::FoodCatalogue::Default().Find(data.Type);
  return record && record->mode == content::PlacementMode::Free;
}

// What the tray shows of a set: the footprint of its grid foods and how many are left.
SeenSet SeeSet(const game::FoodItemSet& set) {
  const game::FoodItem* food = set.MyFoodItem();
  // An empty entry rather than none: PlannedSpots relies on the tray list having the same indexes
  // as the set list. An ordinary set with 6 foods and an index of 2 reports 4 left.
  if (set.IsEmpty() || !food || PlacedFreely(food->Data())) return {};
  return {food->Data().RequiredPlacementType, std::max(0, set.NumberOfFoodItems() - set.ItemIndex()),
          food->Data().CanStack};
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world, int days)
    : world_(world), days_(days), hands_(world), decorator_(hands_) {
  // The recorder sits on an object that outlives scene loads, so its counts span the whole run.
  engine::GameObject* object = world_.CreateGameObject("AutoplayRecorder");
  recorder_ = object->AddComponent<AutoplayRecorder>();
  world_.Scenes().DontDestroyOnLoad(object);
}

int AutoplayBot::Run() {
  while (!Finished()) {
    if (world_.QuitRequested()) Fail("the game quit");
    // Measured in game time. The check comes before the ad branch, so an ad that never ends cannot
    // hold the run for good.
    if (world_.Now() - recorder_->LastProgressTime() > kStallSeconds) Fail("the game stalled");
    if (!failure_.empty()) return 1;
    if (AdOnScreen()) {
      hands_.Step();
      continue;
    }
    // The chain stops at the first rule that returns true. Shopping comes before PressPlay, since
    // pressing play leaves the start screen the bot shops from.
    if (HandlePopUps() || AnswerRateUs() || BuyKitchenUpgrades() || decorator_.Act(*recorder_) || PressPlay() ||
        OpenPopperBox() || PlayBox())
      continue;
    // Something else waits for the player (a panel the bot has no rule for): dismiss it.
    if (world_.Now() - recorder_->LastProgressTime() > kDismissAfterSeconds && TapAnyDismissButton()) continue;
    // Nothing to do now: let a frame pass, as without it game time would stand still and neither
    // time limit could be reached.
    hands_.Step();
  }
  return 0;
}

game::MiniLevel* AutoplayBot::CurrentLevel() {
  game::LevelManager* manager = levelManagers_.First();
  return manager ? manager->CurrentMiniLevel() : nullptr;
}

// Counting the days is not enough: the run goes on until the day after the last has loaded.
bool AutoplayBot::Finished() const {
  return recorder_->DaysCompleted() >= days_ && recorder_->LastGameState() == game::GameState::NewDayLoaded;
}

void AutoplayBot::Fail(const std::string& reason) {
  // The first reason is kept and printed; later calls do nothing. The caller runs on after Fail,
  // so it must still return normally.
  if (!failure_.empty()) return;
  failure_ = reason;
  const game::MiniLevel* level = CurrentLevel();
  const game::LunchBox* box = level ? level->LunchBox.Get() : nullptr;
  std::fprintf(stderr, "autoplay: %s (t=%.1f s, game state %s, halted %d, mini level state %d, box state %s)\n",
               reason.c_str(), world_.Now(), game::ToString(recorder_->LastGameState()), GameHalted() ? 1 : 0,
               level ? static_cast<int>(level->State()) : -1, box ? game::ToString(box->State()) : "none");
}

bool AutoplayBot::HandlePopUps() {
  if (HandleCelebration()) return true;
  // While this pop-up is open the windows below are not looked at: either a button here is tapped
  // or the method returns false.
  if (game::DailyRewardSystem* daily = game::DailyRewardSystem::InstanceIfAny(); daily && daily->PopUpOpened) {
    if (hands_.TapButton(daily->claim_Button.Get())) return true;
    // Nothing left to claim today: close the pop-up.
    if (world_.Now() - recorder_->LastProgressTime() > 1.0 && daily->canvas) {
      for (const engine::Button* button : daily->canvas->GetComponentsInChildren<engine::Button>())
        if (NameHasAny(*button->GetGameObject(), {"back", "close"}) && hands_.TapButton(button)) return true;
    }
    return false;
  }
  // Unlock windows: take the rewarded offer when there is one, so optional levels get played.
  for (const game::Unlockable* window : unlockWindows_.Active()) {
    // Listed in order of preference. A button that cannot be tapped makes TapButton return false,
    // and the next is tried.
    for (const auto* button : {&window->Has_Rv_Button, &window->continue_Button, &window->Has_NoRv_Button,
                               &window->skip_Button})
      if (hands_.TapButton(button->Get())) return true;
  }
  for (const game::CongratsContinueButton* panel : congratsPanels_.Active()) {
    const engine::Button* button = panel->continueButton ? panel->continueButton.Get()
                                                         : panel->GetGameObject()->GetComponent<engine::Button>();
    if (hands_.TapButton(button)) return true;
  }
  return false;
}

// Acts only when level, box and start screen all agree that the box waits to be started; in any
// other state the turn passes to the next rule.
bool AutoplayBot::PressPlay() {
  const game::MiniLevel* level = CurrentLevel();
  if (!level || level->State() != game::MiniLevelState::WaitingForInput) return false;
  const game::LunchBox* box = level->LunchBox.Get();
  if (!box || box->State() != game::LunchBoxState::StartClosed) return false;
  const game::UIManager* ui = game::UIManager::InstanceIfAny();
  const engine::GameObject* start = ui ? ui->m_Start_Screen.Get() : nullptr;
  if (!start || !start->ActiveInHierarchy()) return false;
  for (const engine::Button* button : start->GetComponentsInChildren<engine::Button>())
    if (NameHasAny(*button->GetGameObject(), {"play"}) && hands_.TapButton(button)) return true;
  return false;
}

bool AutoplayBot::PlayBox() {
  game::MiniLevel* level = CurrentLevel();
  if (!level || level->State() != game::MiniLevelState::Playing || GameHalted()) return false;
  game::LunchBox* box = level->LunchBox.Get();
  if (box && box->State() == game::LunchBoxState::PlaceToppings) return PlayToppings(*box);
  if (!box || box->State() != game::LunchBoxState::Opened) return false;
  if (level->LevelType() == game::MiniLevelType::SpecialLevel) return PlaySpecialBox(*box);
  // When the stacked box has nothing of its own to do, the ordinary tray work below goes on.
  if (game::LunchBoxStacked* stacked = box->Stacked(); stacked && PlayStackedBox(*box, *stacked)) return true;
  game::FoodItemSet* set = workingSet_.Get();
  // The set is kept from turn to turn until it is empty or hidden. Choosing again resets the
  // count, so the touch limit applies to one set.
  if (!set || set->IsEmpty() || !set->GetGameObject()->ActiveInHierarchy()) {
    set = nullptr;
    for (game::FoodItemSet* candidate : traySets_.Active())
      if (!candidate->IsEmpty()) {
        set = candidate;
        break;
      }
    workingSet_ = set;
    fruitlessTouches_ = 0;
  }
  // Every set is used up: the box closes by itself.
  if (!set) return false;
  // One action a turn: a set selected now gets its foods placed from the next turn on. SelectSet
  // returning false means no point of the set can be picked, hence the scroll.
  if (!set->IsSelected()) {
    if (!SelectSet(*set)) ScrollTowards(*set);
  } else {
    PlaceFoods(*box, *set);
  }
  // Eight fruitless touches since the last food left the set give the box up, long before the
  // stall limit would.
  if (fruitlessTouches_ >= kFruitlessTouchLimit) {
    const game::FoodItem* food = set->MyFoodItem();
    Fail(std::string("a box cannot be finished: no way found to place ") +
         (food ? std::string(game::ToString(food->Data().Type)) : std::string("a food")) + " from its tray set");
  }
  return true;
}

bool AutoplayBot::PlaySpecialBox(game::LunchBox& box) {
  // Progress is read from the count of placed items before and after. The method returns true even
  // when nothing moved, so Run tries no other rule this turn.
  const int before = special_.ItemsPlaced();
  special_.Play(box);
  if (special_.ItemsPlaced() > before) recorder_->NoteProgress();
  if (special_.Stuck()) Fail("a special level cannot be finished: no tray item could be carried onto its target");
  return true;
}

// True means a tap was made, not that it worked: a tap that selected nothing is counted as
// fruitless.
bool AutoplayBot::SelectSet(game::FoodItemSet& set) {
  const engine::Camera* camera = TrayCamera(set);
  if (!camera) return false;
  const std::optional<engine::Vector2> screen = PickPoint(*camera, set);
  if (!screen) return false;
  // Lifting the finger over a set without moving picks it; the placer hears it again 0.1 s later.
  hands_.Tap(*screen);
  hands_.Step(kFramesAfterSelection);
  if (!set.IsSelected()) ++fruitlessTouches_;
  return true;
}

void AutoplayBot::ScrollTowards(game::FoodItemSet& set) {
  const engine::Camera* camera = TrayCamera(set);
  const game::ThreeDScrollBar* strip = set.GetComponentInParent<game::ThreeDScrollBar>();
  // Counting this as a fruitless touch lets the limit end the run instead of trying for ever.
  if (!camera || !strip) {
    ++fruitlessTouches_;
    hands_.Step();
    return;
  }
  const engine::Rect pixels = camera->PixelRect();
  const float middle = pixels.x + pixels.width * 0.5f;
  // Found once: the drag looks where the set shows on every frame of it.
  const engine::Ref<engine::Collider> slot(set.GetGameObject()->GetComponent<engine::Collider>());
  const engine::Vector3 before = camera->WorldToScreenPoint(SetCentre(set, slot.Get()));
  // The finger goes down on the strip's row and slides slowly, since the tray follows the finger
  // several times faster than it moves; it lifts once the set has come into the middle half.
  const engine::Vector3 row = camera->WorldToScreenPoint(strip->GetTransform()->GetPosition());
  // The row may project to a point that is not finite; then the set's own height is used. The
  // clamp keeps the finger two pixels inside the tray's view.
  const float y = std::clamp(std::isfinite(row.y) ? row.y : before.y, pixels.y + 2.0f, pixels.y + pixels.height - 2.0f);
  // A set left of the middle needs to move right, and the reverse. scrollSign_ turns the drag
  // round when the tray proves to move the other way.
  const float direction = (middle > before.x ? 1.0f : -1.0f) * scrollSign_;
  const float reach = pixels.width * 0.35f;
  std::vector<engine::Vector2> path;
  // With a view 1000 pixels wide from x = 0 and direction 1, the finger goes from 150 to 849 in
  // 234 points, one per frame unless the stroke ends early.
  for (float travelled = 0.0f; travelled <= 2.0f * reach; travelled += kScrollPixelsPerFrame)
    path.push_back({middle - direction * reach + direction * travelled, y});
  engine::Ref<game::FoodItemSet> watched(&set);
  hands_.Stroke(path, 1, [&watched, &slot, camera, middle, &pixels] {
    if (!watched) return true;
    const float x = camera->WorldToScreenPoint(SetCentre(*watched, slot.Get())).x;
    return std::abs(x - middle) < pixels.width * 0.25f;
  });
  // The set may have gone during the stroke; test the Ref before using the plain reference again.
  if (!watched) return;
  const engine::Vector3 after = camera->WorldToScreenPoint(SetCentre(set, slot.Get()));
  // The set must come more than a pixel closer. From 400 pixels off, ending at 399.5 turns the
  // sign; ending at 300 counts as progress.
  if (std::abs(middle - after.x) >= std::abs(middle - before.x) - 1.0f) {
    // The tray did not come closer: the drag goes the other way round, or the strip is at its end.
    scrollSign_ = -scrollSign_;
    ++fruitlessTouches_;
  } else {
    recorder_->NoteProgress();
  }
}

bool AutoplayBot::PlaceFoods(game::LunchBox& box, game::FoodItemSet& set) {
  const game::FoodItem* food = set.MyFoodItem();
  if (!food) {
    ++fruitlessTouches_;
    hands_.Step();
    return false;
  }
  const game::FoodItemData& data = food->Data();
  const content::FoodRecord* record = content::FoodCatalogue::Default().Find(data.Type);
  const bool freePlacement = PlacedFreely(data);
  const engine::Vector2 footprint = record ? engine::Vector2{record->look.size.x, record->look.size.z}
                                           : content::FoodCatalogue::FootprintSize(data.RequiredPlacementType);
  const int remaining = set.NumberOfFoodItems() - set.ItemIndex();
  const FoodStrokePlanner planner(box);
  std::optional<std::vector<int>> planned;
  // Foods placed freely have no spots to plan. Without a plan the planner gets a null pointer
  // instead of a list of spots.
  if (!freePlacement) planned = PlannedSpots(box, set, SeeSpots(box).seen);
  const std::vector<PlannedTouch> touches =
      planner.Plan(data, freePlacement, footprint, remaining, planned ? &*planned : nullptr);
  const int before = set.ItemIndex();
  engine::Ref<game::FoodItemSet> watched(&set);
  for (const PlannedTouch& touch : touches) {
    // The touches were planned for the foods left at the start; the set can run out or vanish
    // before the last one.
    if (!watched || watched->IsEmpty()) break;
    if (touch.path.size() == 1)
      hands_.Hold(touch.path.front(), touch.framesPerPoint);
    else
      hands_.Stroke(touch.path, touch.framesPerPoint, [&watched] { return !watched || watched->IsEmpty(); });
  }
  hands_.Step(2);
  // Success is judged by the set's index moving on, not by the touches made; one food is enough to
  // clear the count.
  if (watched && watched->ItemIndex() > before) {
    fruitlessTouches_ = 0;
    recorder_->NoteProgress();
    return true;
  }
  ++fruitlessTouches_;
  return false;
}

std::optional<std::vector<int>> AutoplayBot::PlannedSpots(game::LunchBox& box, const game::FoodItemSet& set,
                                                          const std::vector<SeenSpot>& spots) {
  const std::vector<game::FoodItemSet*> sets = CurrentTraySets();
  std::vector<SeenSet> tray;
  for (const game::FoodItemSet* candidate : sets) tray.push_back(SeeSet(*candidate));
  // The plan is kept while the box and its sets are unchanged. Its entries go by position, so a
  // mere change of order also calls for a new one.
  const bool sameTray = plannedBox_.Get() == &box && plannedSets_.size() == sets.size() &&
                        std::equal(sets.begin(), sets.end(), plannedSets_.begin(),
                                   [](const game::FoodItemSet* a, const engine::Ref<game::FoodItemSet>& b) {
                                     return a == b.Get();
                                   });
  if (!sameTray || !plan_.Holds(spots, tray)) {
    plan_ = AutoplayPackingPlan::For(spots, tray);
    plannedBox_ = &box;
    plannedSets_.assign(sets.begin(), sets.end());
  }
  const auto at = std::find(sets.begin(), sets.end(), &set);
  const std::size_t index = static_cast<std::size_t>(at - sets.begin());
  // The end test comes first, so Covers is never asked about an index past the last set.
  if (at == sets.end() || !plan_.Covers(index)) return std::nullopt;
  return plan_.OpenSpotsFor(index, spots);
}

bool AutoplayBot::TapAnyDismissButton() {
  for (const engine::Button* button : buttons_.Active()) {
    const engine::GameObject& object = *button->GetGameObject();
    // The exclusions win: a button named for both the kitchen and back is left alone.
    if (NameHasAny(object, {"pause", "undo", "reload", "setting", "kitchen", "custom"})) continue;
    if (NameHasAny(object, {"continue", "close", "skip", "next", "claim", "back", "ok", "later", "继续", "关闭", "领取"}) &&
        hands_.TapButton(button)) {
      // Restarts the dismissal wait, giving the next screen its four seconds.
      recorder_->NoteProgress();
      return true;
    }
  }
  return false;
}

void AutoplayBot::PrintSummary(double wallSeconds) const {
  std::vector<double> costs = hands_.FrameCosts();
  std::sort(costs.begin(), costs.end());
  const auto percentile = [&costs](double p) {
    if (costs.empty()) return 0.0;
    // The rank is cut to a whole number and capped at the last entry: of 50 costs, 0.5 takes index
    // 25 and 0.99 index 49. Seconds become milliseconds.
    return costs[std::min(costs.size() - 1, static_cast<size_t>(p * static_cast<double>(costs.size())))] * 1000.0;
  };
  const double gameSeconds = world_.Now();
  // The ratio is game seconds per wall second: 600 played in 20 gives 30.0. A wall time of zero
  // prints 0.0.
  std::printf("autoplay: %d days, %zu boxes, %d special levels, %d coins, %.1f s game time, %.2f s wall time, ratio %.1f, "
              "%lld frames, frame cost p50 %.3f ms p99 %.3f ms\n",
              recorder_->DaysCompleted(), recorder_->Boxes().size(), recorder_->SpecialLevelsPlayed(),
              recorder_->CoinsPaid(), gameSeconds, wallSeconds,
              wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, static_cast<long long>(hands_.Frames()),
              percentile(0.5), percentile(0.99));
  int stacked = 0, popper = 0, themed = 0, toppings = 0, optional = 0;
  // One box can count under several headings, so the numbers need not add up to the total.
  for (const BoxRecord& box : recorder_->Boxes()) {
    stacked += box.stacked;
    popper += box.popper;
    themed += box.type == game::MiniLevelType::ThemedLevel;
    toppings += box.toppings;
    optional += box.optional;
  }
  std::printf("autoplay: boxes played: %d stacked, %d popper, %d themed, %d with toppings, %d optional\n", stacked,
              popper, themed, toppings, optional);
  std::fflush(stdout);
}

}  // namespace app
