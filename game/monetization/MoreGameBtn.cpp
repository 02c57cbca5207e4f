/*
 * Keeps the button on OPPO channels, where a click opens the channel's game list, and destroys its
 * object on others.
 */
#include "game/monetization/MoreGameBtn.h"

#include "channel/PayManager.h"
#include "engine/ui/Button.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void MoreGameBtn::Start() {
  if (!ZorvAdsManager::IsOppoChannel()) {
    engine::Destroy(GetGameObject());
    return;
  }
  if (engine::Button* button = GetGameObject()->GetComponent<engine::Button>()) {
    button->onClick.Add(this, &MoreGameBtn::OnClick);
    // Remembers that the listener was added, so OnDestroy skips the removal when Start left early
    // or found no button.
    bound_ = true;
  }
}

void MoreGameBtn::OnDestroy() {
  if (!bound_) return;
  if (engine::Button* button = GetGameObject()->GetComponent<engine::Button>()) {
    button->onClick.Remove(this, &MoreGameBtn::OnClick);
  }
}

void MoreGameBtn::OnClick() { channel::PayManager::OpenMoreGame(); }

}  // namespace game
