#pragma once
// The unlock entries of one day scene, read from content/unlocks/day<N>.json and checked on load.
// Each entry names the mini level from which its bar shows and the one at which it unlocks; with
// "bar" the window fills a progress bar at every mini level in between, without it the entry is a
// plain announcement at its unlock level. A mistake names the file, the entry and the field, and
// the faulty entry is left out, as is an entry whose name an earlier entry has.
#include "engine/math/Math.h"
#include "game/lunchbox/LunchBoxType.h"
#include "game/placement/FoodItemType.h"
#include "game/progression/UnlockableTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct UnlockRecord {
  std::string name;
  game::UnlockableItemType type = game::UnlockableItemType::FoodItem;
  int showFrom = 1;
  int unlockAt = 1;
  bool bar = false;
  // A special character whose window offers the optional level after it behind a rewarded video.
  bool offersOptionalLevel = false;
  std::string title;    // the window's ribbon; a default per type when the file gives none
  std::string caption;  // the item's name under its picture
  engine::Color tint{1.0f, 0.85f, 0.75f, 1.0f};
  game::FoodItemType food = game::FoodItemType::none;   // FoodItem entries
  game::LunchBoxType box = game::LunchBoxType::none;    // LunchBox entries
};

class UnlockList {
 public:
  // A bar needs fewer than this many mini levels from ShowFrom to its unlock, so that a progress
  // step never rounds up to 100 %.
  static constexpr int kMaxBarLevels = 199;
  // Far beyond a real day (three entries at most): each entry builds a window of its own, and the
  // pop-ups after every box look at each entry in turn, a frame apiece.
  static constexpr std::size_t kMaxEntries = 64;

  static UnlockList Parse(std::string_view text, const std::string& fileName);
  static UnlockList Load(const std::string& path);
  // The shipped entries of day 1 to 11, loaded once each; an unknown day has none.
  static const UnlockList& ForDay(int day);

  const std::vector<UnlockRecord>& Records() const { return records_; }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::vector<UnlockRecord> records_;
  std::vector<std::string> errors_;
};

const char* DefaultUnlockTitle(game::UnlockableItemType type);

}  // namespace content
