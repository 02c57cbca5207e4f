/*
 * Each enable hides the button again and starts a new check on a sibling AdBtnRefresh, added when
 * absent.
 */
#include "game/monetization/AdViewRefresh.h"

#include "game/monetization/AdBtnRefresh.h"

namespace game {

void AdViewRefresh::OnEnable() {
  if (btn) btn->SetLocalScale(engine::Vector3(0.0f));
  AdBtnRefresh* refresh = GetComponent<AdBtnRefresh>();
  if (!refresh) refresh = GetGameObject()->AddComponent<AdBtnRefresh>();
  // Button and scale are captured by value, so the callback needs nothing from this component.
  refresh->StartCheckADReady(place, [button = btn, scale = originScale] {
    if (button) button->SetLocalScale(scale);
  });
}

}  // namespace game
