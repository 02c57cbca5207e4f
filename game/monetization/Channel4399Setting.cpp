/*
 * The channel is checked once, in Start; elsewhere, or without a Text on the object, the caption
 * stays as laid out.
 */
#include "game/monetization/Channel4399Setting.h"

#include "engine/ui/Text.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void Channel4399Setting::Start() {
  if (!ZorvAdsManager::Is4399Channel()) return;
  if (engine::Text* text = GetGameObject()->GetComponent<engine::Text>()) text->SetText(kCaption);
}

}  // namespace game
