#pragma once
// A monkey over the booted game: random touches, drags, button taps and the back key, with the
// game's invariants checked after every frame. It is biased to get everywhere: mostly taps on the
// buttons a player can see, and when a box has been open for a while it empties the tray the way
// the booted-game fixture does, so the payout, pop-ups, rewards and day changes come round.
#include "engine/core/World.h"
#include "engine/input/InputSimulator.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

struct MonkeyReport {
  std::int64_t frames = 0;
  std::string fault;  // the first broken invariant, with its frame; empty when none broke
  // What the run got to see, for the report and to tell a monkey that stood still.
  int buttonTaps = 0, randomTaps = 0, drags = 0, backKeys = 0, trayHelps = 0;
  int boxesPaid = 0, daysCompleted = 0, adsShown = 0, quits = 0;
  std::map<std::string, int> buttonsTapped;  // by object name
};

class Monkey {
 public:
  // Halts that no pop-up on screen holds must end within the longest ad the channel runs (twice,
  // when it plays the second video), plus the frames the answer takes to arrive.
  static double LongestLegitimateHaltSeconds();
  // Nothing the game shows changes and nothing waits for a tap for this long: the game is stuck.
  static constexpr double kStallSeconds = 30.0;
  // A box left open this long gets its tray emptied.
  static constexpr double kTrayHelpAfterSeconds = 5.0;

  Monkey(engine::World& world, std::uint32_t seed);

  // Plays `frames` frames, or until an invariant breaks.
  MonkeyReport Run(std::int64_t frames);

 private:
  void Act();
  void TapButton();
  void TapAnywhere();
  void Drag();
  void PressBack();
  void Idle();
  void HelpWithTray();

  void Step();
  void Tap(engine::Vector2 point);
  void Check();
  void CheckSavedPosition();
  void Fail(const std::string& what);
  std::string StateSignature() const;
  bool PlayerCanAct() const;
  bool HaltHeldByPopUp() const;
  engine::Vector2 RandomScreenPoint();
  int LevelsInDay(int scene);
  // The regular (not video-only) mini levels of a day scene at positions from..to.
  int RegularLevelsBetween(int scene, int from, int to);

  engine::World& world_;
  std::mt19937 random_;
  engine::InputSimulator input_;
  engine::LogCapture log_;
  size_t logLinesSeen_ = 0;
  MonkeyReport report_;
  std::int64_t budget_ = 0;

  std::string lastSignature_;
  double lastChange_ = 0;
  double haltSince_ = -1;
  double boxOpenedAt_ = -1;
  const void* helpedBox_ = nullptr;
  bool adWasShowing_ = false;
  std::map<int, std::vector<bool>> dayLevels_;  // scene -> per position, regular or not
};

}  // namespace testing_support
