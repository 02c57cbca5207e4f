#include "game/monetization/StartScreen.h"

#include "game/monetization/ZorvAdsManager.h"

namespace game {

void StartScreen::OnEnable() { ZorvAdsManager::showZorvPushItem(); }

void StartScreen::OnDisable() { ZorvAdsManager::hideZorvPushItem(); }

}  // namespace game
