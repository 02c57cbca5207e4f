/*
 * Sets isEnable and leads callers to the windows. Both CheckShowHongbao overloads decide before
 * they offer the packet, because opening depends on the flag; one is handed the fetch result, the
 * other decides inside the fetch callback. Both window methods end in ShowOrGoBack, which either
 * passes the back action to the window or runs it at once, so the caller's flow goes on.
 */
#include "game/monetization/HongbaoCtrl.h"

#include "channel/CoreManager.h"
#include "engine/log/Log.h"
#include "game/monetization/HongbaoData.h"
#include "game/monetization/HongbaoUIs.h"
#include "game/monetization/HongbaoWin.h"
#include "game/monetization/PlatformUtil.h"
#include "game/monetization/TixianWin.h"

namespace game::HongbaoStarter {

namespace {
// The configuration version that carries the red-packet switch.
constexpr int kHongbaoConfigVersion = 2;
}  // namespace

void HongbaoCtrl::DecideEnable(bool isGot) {
  if (isGot) {
    const std::string value = PlatformUtil::GetGameParamValue("hbsh", "0");
    // Only the exact string "1" enables them; another value turns them off even if an earlier
    // decision had them on.
    isEnable = value == "1";
    engine::Log::Debug("red packets: hbsh {}, enabled {}", value, isEnable);
  } else {
    // Without a configuration, only the channel's default buyer gets them.
    const std::string id = channel::CoreManager::GetBuyUserId();
    isEnable = id == "default";
    engine::Log::Debug("red packets: no configuration, buyer id {}, enabled {}", id, isEnable);
  }
}

void HongbaoCtrl::CheckShowHongbao(bool isGot) {
  // PlatformUtil hears of the result first, since DecideEnable then asks it for a value.
  PlatformUtil::onGameParamFectched(isGot);
  DecideEnable(isGot);
  ShowHongbaoWin(nullptr);
}

void HongbaoCtrl::CheckShowHongbao(BackAction handlerBack) {
  PlatformUtil::GetGameConfigs(
      [handlerBack = std::move(handlerBack)](bool isGot) {
        DecideEnable(isGot);
        ShowHongbaoWin(handlerBack);
      },
      kHongbaoConfigVersion);
}

template <typename T>
void HongbaoCtrl::ShowOrGoBack(bool offered, BackAction handlerBack) {
  // A null HongbaoUIs instance is treated like a window not offered, so the back action still
  // runs.
  HongbaoUIs* uis = isEnable && offered ? HongbaoUIs::Instance() : nullptr;
  if (uis) {
    uis->Show<T>(std::move(handlerBack));
  } else if (handlerBack) {
    handlerBack();
  }
}

void HongbaoCtrl::ShowHongbaoWin(BackAction handlerBack) {
  // Once gotNewUserHongbao is set, no window opens and the back action runs immediately.
  ShowOrGoBack<HongbaoWin>(!HongbaoData::inst().gotNewUserHongbao, std::move(handlerBack));
}

void HongbaoCtrl::ShowTixianWin(BackAction handlerBack) { ShowOrGoBack<TixianWin>(true, std::move(handlerBack)); }

}  // namespace game::HongbaoStarter
