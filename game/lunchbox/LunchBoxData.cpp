/*
 * Announces the box's model a tenth of a second after each enable, and saves an unlock under a key
 * such as LunchBox3_UnlockedStatus, built from the model name.
 */
#include "game/lunchbox/LunchBoxData.h"

#include "game/core/SimpleSaveSystem.h"

namespace game {

void LunchBoxData::OnEnable() { StartCoroutine(AnnounceType()); }

engine::Routine LunchBoxData::AnnounceType() {
  co_await engine::Seconds(0.1f);
  s_LunchBoxType_event.Invoke(Type);
}

void LunchBoxData::SaveUnlockedLunchBox() {
  SimpleSaveSystem* save = SimpleSaveSystem::Instance();
  save->Save_LunchBoxUnlocked(UnlockedKey());
  engine::Log::Debug("{} unlocked: {}", UnlockedKey(), save->Get_IsLunchBoxUnlocked(UnlockedKey()));
}

}  // namespace game
