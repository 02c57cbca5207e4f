/*
 * Publishes the current scene's instance for other classes to reach its panels, and switches the
 * settings button, its popup and the music, skipping any that is not assigned.
 */
#include "game/monetization/VoskGameManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SimpleSaveSystem.h"

namespace game {

void VoskGameManager::Awake() { instance = this; }

void VoskGameManager::SetSetingBtn(bool active) {
  using engine::PlayerPrefs;
  // Both numbers default to 1, so a new player qualifies. With scene 1 and mini level 2 the button
  // stays hidden even if active is true.
  const bool firstMiniLevel = PlayerPrefs::GetInt(SimpleSaveSystem::s_SceneIndex_Key, 1) == 1 &&
                              PlayerPrefs::GetInt(SimpleSaveSystem::s_MiniLvlNum_Key, 1) == 1;
  if (settingBtn) settingBtn->SetActive(active && firstMiniLevel);
}

void VoskGameManager::OnSettingBtnClick() {
  if (settingPopup) settingPopup->SetActive(true);
}

void VoskGameManager::SetMusicMuted(bool muted) {
  if (bgm) bgm->SetMute(muted);
}

}  // namespace game
