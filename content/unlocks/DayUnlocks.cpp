/*
 * Turns the unlock records of a day into pop-up entries with ready-built windows. Every record is
 * first fitted to the day's mini levels, then its window is built under a shared canvas and its
 * timing copied into an entry. Entries keep the list's order.
 */
#include "content/unlocks/DayUnlocks.h"

#include "content/ui/PopupKit.h"
#include "content/ui/UnlockWindow.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "game/progression/UnlockablePoper.h"

namespace content {

namespace {

using game::UnlockableItemType;

// Gives null outside the day's range, so callers can ask for the level after the last one; a day
// without levels gives null throughout.
const MiniLevelDescription* LevelAt(const DayDescription& day, int position) {
  if (position < 0 || position >= static_cast<int>(day.miniLevels.size())) return nullptr;
  return &day.miniLevels[position];
}

// The record as this day can show it, or nothing when it has no place in the day.
std::optional<UnlockRecord> FitToDay(UnlockRecord record, const DayDescription& day) {
  // Positions count from zero: with four mini levels the last is 3. A record unlocking at 3 raises
  // no warning here, but has no next level, so an optional offer is dropped. The record is a copy,
  // so the list stays unchanged.
  const int lastLevel = static_cast<int>(day.miniLevels.size()) - 1;
  if (record.unlockAt > lastLevel) {
    engine::Log::Warning("unlock \"{}\" of {} unlocks after mini level {}, past the day's last ({}); it never shows",
                         record.name, day.name, record.unlockAt, lastLevel);
  }
  const MiniLevelDescription* next = LevelAt(day, record.unlockAt + 1);
  if (record.offersOptionalLevel && !(next && next->isRvOnlyPlayed)) {
    engine::Log::Warning("unlock \"{}\" of {} offers an optional level, but mini level {} is not one; announced "
                         "without the video",
                         record.name, day.name, record.unlockAt + 1);
    record.offersOptionalLevel = false;
  }
  if (record.type == UnlockableItemType::LunchBoxCustomize &&
      !(next && next->type == game::MiniLevelType::LunchBoxCustomize)) {
    engine::Log::Warning("unlock \"{}\" of {} offers a customisation level, but mini level {} is not one; left out",
                         record.name, day.name, record.unlockAt + 1);
    return std::nullopt;
  }
  return record;
}

}  // namespace

game::UnlockablePoper* BuildUnlockablePoper(const UnlockList& list, const DayDescription& day) {
  engine::GameObject* root = engine::World::Current().CreateGameObject("UnlockablePoper");
  auto* poper = root->AddComponent<game::UnlockablePoper>();
  poper->Description = "Unlocks of " + day.name;
  engine::Canvas* canvas = popup::MakeCanvas("UnlockCanvas", root->GetTransform(), kUnlockCanvasSortingOrder);
  for (const UnlockRecord& original : list.Records()) {
    const std::optional<UnlockRecord> record = FitToDay(original, day);
    if (!record) continue;
    game::UnlockableItemPop entry;
    entry.Name = record->name;
    entry.Item = BuildUnlockWindow(*record, canvas->GetTransform());
    entry.ShowFrom = record->showFrom;
    entry.UnlockAtLvl = record->unlockAt;
    // A bar entry is shown at every level, since its progress has to be seen growing; others are
    // not.
    entry.ShowAtEveryLvl = record->bar;
    entry.ShowProgressBar = record->bar;
    entry.ItemType = record->type;
    poper->itemPops.push_back(std::move(entry));
  }
  return poper;
}

game::UnlockablePoper* BuildDayUnlocks(const DayDescription& day) {
  const engine::Scene* scene = engine::World::Current().Scenes().SceneForNewObjects();
  // Without a current scene, the entries of index 0 are used.
  return BuildUnlockablePoper(UnlockList::ForDay(scene ? scene->BuildIndex() : 0), day);
}

}  // namespace content
