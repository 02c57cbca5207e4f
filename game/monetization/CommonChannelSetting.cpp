#include "game/monetization/CommonChannelSetting.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void CommonChannelSetting::Awake() { instance = this; }

void CommonChannelSetting::Start() {
  using engine::PlayerPrefs;
  if (!ZorvAdsManager::IsCommonChannel() || PlayerPrefs::HasKey(CommonChannelSettingStr)) return;
  // The flag and the balance land together: a run killed in between neither pays twice nor
  // marks a grant it never made.
  PlayerPrefs::Batch grant;
  PlayerPrefs::SetInt(CommonChannelSettingStr, 1);
  SimpleSaveSystem::Instance()->SetCoins(kGrantedCoins);
}

}  // namespace game
