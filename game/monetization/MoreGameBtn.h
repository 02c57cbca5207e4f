#pragma once
// The more-games button: OPPO channels open their game list with it; elsewhere it removes itself.
#include "engine/core/Engine.h"

namespace game {

class MoreGameBtn : public engine::Behaviour {
 public:
  void OnClick();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool bound_ = false;
};

}  // namespace game
