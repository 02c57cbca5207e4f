#pragma once
// Whether this player gets the red packets in this run, and the way into their windows.
#include "engine/core/StaticReset.h"
#include "game/monetization/HongbaoUI.h"

namespace game::HongbaoStarter {

class HongbaoCtrl {
 public:
  static inline bool isEnable = false;

  // `isGot`: the configuration answer has arrived (the ad manager fetched it). Decides, then
  // offers the new-player packet.
  static void CheckShowHongbao(bool isGot);
  // Fetches the configuration itself first; `handlerBack` runs when the player is done with the
  // windows, or at once when none opens. Pass a BackAction: a bare lambda also converts to bool.
  static void CheckShowHongbao(BackAction handlerBack);
  // The new-player packet, when enabled and not yet claimed.
  static void ShowHongbaoWin(BackAction handlerBack);
  static void ShowTixianWin(BackAction handlerBack);

 private:
  static void DecideEnable(bool isGot);
  // Shows window T when enabled (and `offered`), else runs the action at once.
  template <typename T>
  static void ShowOrGoBack(bool offered, BackAction handlerBack);

  static inline engine::StaticReset s_reset{[] { isEnable = false; }};
};

}  // namespace game::HongbaoStarter
