/*
 * Drives a booted game with random input and stops at the first broken rule. Run repeats Act until
 * the frame budget is spent, a fault is recorded or the game asks to quit. Act picks one action,
 * which feeds the input simulator and advances the world through Step. Because the world moves
 * only in Step, that is also where frames and events are counted and the checks run. Fail stores
 * the first fault in the report, and the loops inside the actions watch it to end early. The
 * choices share one seeded generator, so an added or reordered draw changes the rest of a seed's
 * run.
 */
#include "tests/scenario/Monkey.h"

#include "channel/DesktopChannel.h"
#include "content/days/DayDescription.h"
#include "content/ui/ChannelPanels.h"
#include "content/ui/ExitDialog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/OppoAdView.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/progression/CoinManager.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/progression/RateUsPopupManager.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <map>

namespace testing_support {
namespace {

using engine::PlayerPrefs;
using game::SimpleSaveSystem;

// Looked up afresh on each call, since the level changes during a run; null when there is no
// manager or no current level, which callers have to handle.
game::MiniLevel* CurrentLevel() {
  auto* manager = engine::FindObjectOfType<game::LevelManager>();
  return manager ? manager->CurrentMiniLevel() : nullptr;
}

// The payout of a box has gone into the save.
bool CoinsBanked() {
  const game::CoinManager* coins = game::CoinManager::InstanceIfAny();
  return coins && coins->State() == game::CoinManagerState::Done;
}

bool AdOnScreen() { return channel::DesktopChannel::Get().CurrentAd().has_value(); }

// The object needs a RectTransform, which Tappable checks before it comes here. A rectangle at x =
// 10 that is 40 wide has its centre at x = 30.
engine::Vector2 CentreOf(const engine::GameObject* object) {
  const engine::Rect rect = engine::FrameOf(object).ScreenRect();
  return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

// Quitting ends the run, so the controls that quit (the back key's exit dialog and the settings'
// quit panel) are left to the player.
bool IsQuitControl(const engine::GameObject* object) {
  // The walk goes up through the parents because a raycast may hit a label or image inside the
  // quit button rather than the button itself. A null object gives false.
  for (const engine::Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent()) {
    const std::string& name = t->GetGameObject()->GetName();
    if (name == content::kExitDialogExitButtonName || name == content::kExitPanelSureButtonName) return true;
  }
  return false;
}

// Shown, clickable and the topmost element at its centre, as a finger would find it.
bool Tappable(const engine::Button* button) {
  if (!button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
  const engine::GameObject* object = button->GetGameObject();
  if (!object->GetComponent<engine::RectTransform>() || IsQuitControl(object)) return false;
  const auto under = engine::EventSystem::Current().RaycastAll(CentreOf(object));
  // The front hit may be the button or one of its children, such as its caption. Anything else in
  // front means the button is covered and a touch would not reach it.
  return !under.empty() &&
         (under.front() == object || under.front()->GetTransform()->IsChildOf(object->GetTransform()));
}

// Matches lowercase fragments anywhere in the name, so "PauseButton" counts through "pause". A new
// button whose name contains one of these words is tapped less often. The unsigned char parameter
// matters because tolower is undefined for negative values.
bool LeadsAside(const engine::GameObject& object) {
  std::string name = object.GetName();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"pause", "setting", "exit", "privacy", "agreement", "sound", "music", "vibration", "language",
                           "customizebutton", "kitchen", "rateus"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

std::vector<const engine::Button*> TappableButtons(engine::World& world) {
  std::vector<const engine::Button*> buttons;
  for (const engine::Button* button : world.FindObjectsOfType<engine::Button>())
    if (Tappable(button)) buttons.push_back(button);
  return buttons;
}

}  // namespace

// Takes the longest ad among the default and the named ones, counting an ad twice if it plays
// again, and adds one second. With a 20 s ad played once and a 15 s ad that plays again, the limit
// is 2 * 15 + 1 = 31 s.
double Monkey::LongestLegitimateHaltSeconds() {
  const channel::ChannelSettings& settings = channel::DesktopChannel::Get().Settings();
  double longest = settings.adDefaults.seconds * (settings.adDefaults.playAgain ? 2 : 1);
  for (const auto& [name, ad] : settings.ads) longest = std::max(longest, double(ad.seconds) * (ad.playAgain ? 2 : 1));
  return longest + 1.0;
}

Monkey::Monkey(engine::World& world, std::uint32_t seed) : world_(world), random_(seed), input_(world) {}

// The signature and the clock are set before the first action so that the stall check measures
// from the start of the run. The budget is tested between actions, and some actions finish their
// frames past it, so the report can hold slightly more frames than asked for.
MonkeyReport Monkey::Run(std::int64_t frames) {
  budget_ = frames;
  lastSignature_ = StateSignature();
  lastChange_ = world_.Now();
  while (report_.frames < budget_ && report_.fault.empty() && !world_.QuitRequested()) Act();
  if (world_.QuitRequested()) ++report_.quits;
  return report_;
}

void Monkey::Act() {
  game::MiniLevel* level = CurrentLevel();
  game::LunchBox* box = level ? level->LunchBox.Get() : nullptr;
  if (box && box->State() == game::LunchBoxState::Opened && level->State() == game::MiniLevelState::Playing) {
    // The opening time is noted at the first action that finds the box open and reset once it is
    // no longer being played. A box first seen open at t = 10 is helped by the first action after
    // t = 15, and helpedBox_ keeps that to once for the same box.
    if (boxOpenedAt_ < 0) boxOpenedAt_ = world_.Now();
    if (helpedBox_ != box && world_.Now() - boxOpenedAt_ > kTrayHelpAfterSeconds) return HelpWithTray();
  } else {
    boxOpenedAt_ = -1;
  }
  // The thresholds are cumulative: 50 in 100 for a button, 12 for a random point, 18 for a drag, 4
  // for the back key and the remaining 16 for waiting.
  const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
  if (roll < 50) return TapButton();
  if (roll < 62) return TapAnywhere();
  if (roll < 80) return Drag();
  if (roll < 84) return PressBack();
  Idle();
}

// Buttons that step aside from the day (pause, settings, pages, the exit dialog) are tapped a
// quarter as often as the ones that lead on, or the monkey would spend its frames in menus.
void Monkey::TapButton() {
  const std::vector<const engine::Button*> buttons = TappableButtons(world_);
  if (buttons.empty()) return Idle();
  // The last weight is waiting instead, so a lone pause button does not pause every box. A row of
  // tiles ("StickerTile_Bunny", ...) weighs as one button, or forty stickers would keep the monkey
  // from ever pressing OK.
  std::map<std::string, int> rows;
  // Cuts the name after "Tile", so "StickerTile_Bunny" becomes "StickerTile" and shares its row
  // with the other stickers. A name without "Tile_" is its own row.
  const auto rowOf = [](const std::string& name) {
    const auto tile = name.find("Tile_");
    return tile == std::string::npos ? name : name.substr(0, tile + 4);
  };
  for (const engine::Button* button : buttons) ++rows[rowOf(button->GetGameObject()->GetName())];
  std::vector<double> weights;
  for (const engine::Button* button : buttons) {
    // A row's weight is divided among its members: forty sticker tiles get 4 / 40 = 0.1 each, as
    // much together as one OK button. With just a play button (4), a pause button (1) and waiting
    // (4), play is chosen 4 times in 9 and pause once in 9.
    const double weight = LeadsAside(*button->GetGameObject()) ? 1.0 : 4.0;
    weights.push_back(weight / rows[rowOf(button->GetGameObject()->GetName())]);
  }
  weights.push_back(4.0);
  const size_t chosen = std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_);
  // One past the last button is the index of the extra weight for waiting.
  if (chosen == buttons.size()) return Idle();
  const engine::Button* button = buttons[chosen];
  ++report_.buttonTaps;
  ++report_.buttonsTapped[button->GetGameObject()->GetName()];
  Tap(CentreOf(button->GetGameObject()));
  // A player reads what the tap brought up before the next one.
  const int wait = std::uniform_int_distribution<int>(1, 40)(random_);
  for (int i = 0; i < wait && report_.fault.empty(); ++i) Step();
}

void Monkey::TapAnywhere() {
  const engine::Vector2 point = RandomScreenPoint();
  const auto under = engine::EventSystem::Current().RaycastAll(point);
  // A random point could still land on a quit button, which TappableButtons filters out only for
  // the deliberate taps.
  if (!under.empty() && IsQuitControl(under.front())) return Idle();
  ++report_.randomTaps;
  Tap(point);
}

// Mostly from the tray at the bottom up over the box, sometimes along the tray, sometimes anywhere.
void Monkey::Drag() {
  const float width = float(engine::Screen::Width()), height = float(engine::Screen::Height());
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<engine::Vector2> path;
  const int kind = std::uniform_int_distribution<int>(0, 2)(random_);
  const int points = std::uniform_int_distribution<int>(2, 6)(random_);
  for (int i = 0; i < points; ++i) {
    // There are at least two points, so the divisor is never zero and t runs from 0 at the first
    // point to 1 at the last.
    const float t = float(i) / float(points - 1);
    // Kind 0 climbs: its first point lies between 0.08 and 0.13 of the screen height and its last
    // between 0.58 and 0.63. Kind 1 stays between 0.05 and 0.17.
    if (kind == 0)
      path.push_back({width * unit(random_), height * (0.08f + 0.5f * t + 0.05f * unit(random_))});
    else if (kind == 1)
      path.push_back({width * unit(random_), height * (0.05f + 0.12f * unit(random_))});
    else
      path.push_back(RandomScreenPoint());
  }
  // Only the starting point is tested, as that is where the press lands.
  const auto under = engine::EventSystem::Current().RaycastAll(path.front());
  if (!under.empty() && IsQuitControl(under.front())) return Idle();
  // Two frames are set aside for the press and the release. At 480 of 500 frames the movement gets
  // at most 18, and 1 + 18 + 1 ends exactly on the budget. At least one movement frame remains, so
  // a drag at the very end may run over.
  const int frames = std::min<std::int64_t>(std::uniform_int_distribution<int>(3, 60)(random_),
                                            std::max<std::int64_t>(1, budget_ - report_.frames - 2));
  ++report_.drags;
  input_.Press(path.front());
  Step();
  for (int i = 1; i <= frames && report_.fault.empty(); ++i) {
    input_.MoveTo(engine::InputSimulator::PointAlong(path, float(i) / float(frames)));
    Step();
  }
  // Reached even when a fault ended the loop, so the simulated finger is not left down.
  input_.Release();
  Step();
}

// Key down and key up fall in separate frames, so the game can see the press before the release.
void Monkey::PressBack() {
  ++report_.backKeys;
  input_.KeyDown(engine::KeyCode::Escape);
  Step();
  input_.KeyUp(engine::KeyCode::Escape);
  Step();
}

void Monkey::Idle() {
  const int frames = std::uniform_int_distribution<int>(1, 90)(random_);
  for (int i = 0; i < frames && report_.fault.empty() && report_.frames < budget_; ++i) Step();
}

// Packing every food by random strokes would take the monkey all day; the box's own close and
// payout are what the later screens need.
void Monkey::HelpWithTray() {
  game::MiniLevel* level = CurrentLevel();
  // Remembered before the event is raised, so Act does not help the same box again while it is
  // still open.
  helpedBox_ = level ? level->LunchBox.Get() : nullptr;
  ++report_.trayHelps;
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  Step();
}

// The press and the release each get a frame of their own, so the game sees the finger down before
// it goes up.
void Monkey::Tap(engine::Vector2 point) {
  input_.Press(point);
  Step();
  input_.Release();
  Step();
}

void Monkey::Step() {
  // The states are read before and after the world's step so that the change is counted, not the
  // state: coins that stay Done for a hundred frames add one paid box.
  const bool banked = CoinsBanked();
  const game::GameManager* manager = game::GameManager::InstanceIfAny();
  const bool dayCompleted = manager && manager->State == game::GameState::DayCompleted;
  world_.Step();
  ++report_.frames;
  if (!banked && CoinsBanked()) ++report_.boxesPaid;
  if (!dayCompleted && manager && manager->State == game::GameState::DayCompleted) ++report_.daysCompleted;
  if (!adWasShowing_ && AdOnScreen()) ++report_.adsShown;
  adWasShowing_ = AdOnScreen();
  Check();
}

void Monkey::Fail(const std::string& what) {
  // Later faults are often consequences of the first, so only the first is kept. The -1 values in
  // the message mean that there was no game manager.
  if (!report_.fault.empty()) return;
  const game::GameManager* manager = game::GameManager::InstanceIfAny();
  report_.fault = fmt::format("frame {} (t={:.1f} s, game state {}, halt {}): {}", report_.frames, world_.Now(),
                              manager ? static_cast<int>(manager->State) : -1,
                              manager ? static_cast<int>(manager->HaltState) : -1, what);
}

void Monkey::Check() {
  // The index persists between frames, so each captured line is examined once and earlier lines
  // are not scanned again.
  for (; logLinesSeen_ < log_.Lines().size(); ++logLinesSeen_) {
    const engine::LogLine& line = log_.Lines()[logLinesSeen_];
    if (line.level == engine::LogLevel::Error) Fail("error logged: " + line.text);
  }
  if (const int coins = PlayerPrefs::GetInt(SimpleSaveSystem::s_Coins_Key, 0); coins < 0)
    Fail(fmt::format("saved coins are {}", coins));

  const game::GameManager* manager = game::GameManager::InstanceIfAny();
  // The halt clock runs only while nothing in front explains the halt. A pop-up or ad resets it,
  // so the time is counted anew after one closes.
  if (manager && manager->IsHalted() && !HaltHeldByPopUp()) {
    if (haltSince_ < 0) haltSince_ = world_.Now();
    if (world_.Now() - haltSince_ > LongestLegitimateHaltSeconds())
      Fail(fmt::format("halted for {:.1f} s with no pop-up or ad in front", world_.Now() - haltSince_));
  } else {
    haltSince_ = -1;
  }

  const std::string signature = StateSignature();
  // Either a changed signature or something to tap restarts the stall clock. A screen that waits
  // quietly for the player is therefore no stall, however long it lasts.
  if (signature != lastSignature_ || PlayerCanAct()) {
    lastSignature_ = signature;
    lastChange_ = world_.Now();
  } else if (world_.Now() - lastChange_ > kStallSeconds) {
    Fail("stalled: nothing changed and nothing to tap for " + fmt::format("{:.0f} s: ", kStallSeconds) + signature);
  }
  CheckSavedPosition();
}

// The keys name one mini level of one day, and the global level counts every regular level
// reached before it: one per day for its first level, one for each regular level after that.
void Monkey::CheckSavedPosition() {
  const SimpleSaveSystem::DayPosition saved = SimpleSaveSystem::ReadDayPosition();
  const int days = game::LevelLoadSystem::kLastDayScene - game::LevelLoadSystem::kFirstDayScene + 1;
  if (saved.dayNumber < 1) return Fail(fmt::format("saved day number {}", saved.dayNumber));
  // Days wrap round the scenes: with 11 scenes starting at 1, day 11 is scene 11 and day 12 is
  // scene 1 again.
  const int scene = (saved.dayNumber - 1) % days + game::LevelLoadSystem::kFirstDayScene;
  if (saved.sceneIndex != scene)
    return Fail(fmt::format("saved scene index {} on day {}", saved.sceneIndex, saved.dayNumber));
  // Position 0 is never a valid saved one. A day with 5 positions accepts 1 to 4.
  if (saved.miniLevelNumber < 1 || saved.miniLevelNumber >= LevelsInDay(scene))
    return Fail(fmt::format("saved mini level {} on day {}, whose list has {} positions", saved.miniLevelNumber,
                            saved.dayNumber, LevelsInDay(scene)));
  // Suppose days 1 and 2 both have 5 positions, all regular. Day 1 adds 1 for its first level and
  // 3 for positions 2 to 4, making 5; being at mini level 3 of day 2 adds positions 2 and 3, so
  // the global level must be 7. A video-only position in either range would add nothing.
  int expected = 1;
  for (int day = 1; day < saved.dayNumber; ++day) {
    const int dayScene = (day - 1) % days + game::LevelLoadSystem::kFirstDayScene;
    expected += 1 + RegularLevelsBetween(dayScene, 2, LevelsInDay(dayScene) - 1);
  }
  expected += RegularLevelsBetween(scene, 2, saved.miniLevelNumber);
  if (saved.globalLevelNumber != expected)
    Fail(fmt::format("saved global level {} at day {} mini level {}; the days before make it {}",
                     saved.globalLevelNumber, saved.dayNumber, saved.miniLevelNumber, expected));
}

// The description is loaded once per scene and cached, because the position check runs after every
// frame.
int Monkey::LevelsInDay(int scene) {
  auto found = dayLevels_.find(scene);
  if (found == dayLevels_.end()) {
    std::vector<bool> regular;
    for (const content::MiniLevelDescription& level : content::LoadDayDescription(scene).miniLevels)
      regular.push_back(!level.isRvOnlyPlayed);
    found = dayLevels_.emplace(scene, std::move(regular)).first;
  }
  return static_cast<int>(found->second.size());
}

int Monkey::RegularLevelsBetween(int scene, int from, int to) {
  // This call has to come first: it fills the cache, whereas indexing the map for an unknown scene
  // would insert an empty list. The range is clamped to the list, and one with from above to
  // counts 0.
  const int size = LevelsInDay(scene);
  const std::vector<bool>& regular = dayLevels_[scene];
  int count = 0;
  for (int position = std::max(from, 0); position <= std::min(to, size - 1); ++position) count += regular[position];
  return count;
}

// What a player would notice changing: the game's states, the box, the coins, the ad and which
// buttons are up.
std::string Monkey::StateSignature() const {
  // Time and movement are left out on purpose: an animation running on its own must not pass for
  // progress. Missing objects get -1 or "none", so their appearance counts as a change too.
  const game::GameManager* manager = game::GameManager::InstanceIfAny();
  const game::MiniLevel* level = CurrentLevel();
  const game::LunchBox* box = level ? level->LunchBox.Get() : nullptr;
  std::string buttons;
  for (const engine::Button* button : world_.FindObjectsOfType<engine::Button>())
    if (button->IsActiveAndEnabled()) buttons += button->GetGameObject()->GetName() + ",";
  return fmt::format("game {} halt {} level {} box {} coins {} ad {} buttons [{}]",
                     manager ? static_cast<int>(manager->State) : -1,
                     manager ? static_cast<int>(manager->HaltState) : -1,
                     level ? static_cast<int>(level->State()) : -1, box ? game::ToString(box->State()) : "none",
                     PlayerPrefs::GetInt(SimpleSaveSystem::s_Coins_Key, 0), AdOnScreen(), buttons);
}

// Uses the same test as the tapping itself, so a button that is covered, disabled or made for
// quitting does not count as something the player can do.
bool Monkey::PlayerCanAct() const {
  for (const engine::Button* button : world_.FindObjectsOfType<engine::Button>())
    if (Tappable(button)) return true;
  // An open box takes strokes from the tray even when no button shows.
  const game::MiniLevel* level = CurrentLevel();
  const game::LunchBox* box = level ? level->LunchBox.Get() : nullptr;
  return box && box->State() == game::LunchBoxState::Opened;
}

// Tells a halt with a visible reason from one that has to end by itself. A new pop-up that halts
// the game must be added here, or Check reports it once the limit has passed.
bool Monkey::HaltHeldByPopUp() const {
  if (AdOnScreen()) return true;
  if (const game::DailyRewardSystem* daily = game::DailyRewardSystem::InstanceIfAny(); daily && daily->PopUpOpened)
    return true;
  for (const game::OppoAdView* view : world_.FindObjectsOfType<game::OppoAdView>())
    if (view->IsActiveAndEnabled()) return true;
  // The rate-us prompt holds the game from the moment it is asked for, half a second before it shows.
  if (const game::RateUsPopupManager* rateUs = game::RateUsPopupManager::InstanceIfAny();
      rateUs && rateUs->State() == game::RateusPopupManagerState::Showing)
    return true;
  return false;
}

engine::Vector2 Monkey::RandomScreenPoint() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  return {float(engine::Screen::Width()) * unit(random_), float(engine::Screen::Height()) * unit(random_)};
}

}  // namespace testing_support
