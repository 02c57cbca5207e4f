#pragma once
// The quit confirmation the player reaches from the settings: sure quits the game through the
// channel, cancel puts the panel away.
#include "game/monetization/PanelBase.h"

namespace game {

class ExitPanel : public PanelBase {
 public:
  void Open();
  void SureClick();
  void CancleClick();
};

}  // namespace game
