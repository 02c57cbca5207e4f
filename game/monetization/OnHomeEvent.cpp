/*
 * Tells ZorvAdsManager that the home screen has started.
 */
#include "game/monetization/OnHomeEvent.h"

#include "game/monetization/ZorvAdsManager.h"

namespace game {

void OnHomeEvent::Start() { ZorvAdsManager::OnHome(); }

}  // namespace game
