/*
 * Polls two independent keys each frame. Escape prefers the channel's dialog to exitPopup; with
 * neither, only the save happens.
 */
#include "game/monetization/ExitDetector.h"

#include "channel/PayManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/monetization/ExitView.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void ExitDetector::Update() {
  // The function is tested before it is called, since an unset one would throw; when it returns
  // true, Escape is ignored here.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !(redPacketWindowShowing && redPacketWindowShowing())) {
    engine::PlayerPrefs::Save();
    if (channel::PayManager::IsSupportExit()) {
      channel::PayManager::OpenExitGame();
    } else if (exitPopup) {
      exitPopup->Show();
    }
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::M)) {
    ZorvAdsManager::isInternetReady = !ZorvAdsManager::isInternetReady;
    engine::Log::Debug("isInternetReady:{}", ZorvAdsManager::isInternetReady);
  }
}

}  // namespace game
