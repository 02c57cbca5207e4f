/*
 * Matches its game object's active state to ZorvAdsManager::showADIcon, at start for a switch
 * already settled and on OnGetADIconSwitch for one settled later.
 */
#include "game/monetization/RefreshADIcon.h"

#include "game/monetization/ZorvAdsManager.h"

namespace game {

void RefreshADIcon::Awake() { ZorvAdsManager::OnGetADIconSwitch.Add(this, &RefreshADIcon::Refresh); }

void RefreshADIcon::OnDestroy() { ZorvAdsManager::OnGetADIconSwitch.Remove(this, &RefreshADIcon::Refresh); }

void RefreshADIcon::Start() { Refresh(); }

void RefreshADIcon::Refresh() { GetGameObject()->SetActive(ZorvAdsManager::showADIcon); }

}  // namespace game
