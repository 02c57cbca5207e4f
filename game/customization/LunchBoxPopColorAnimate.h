#pragma once
// A teaser: cycles a box model through every colour scheme while it is shown, resuming where it
// stopped the next time.
#include "engine/core/Engine.h"
#include "game/customization/LunchBoxColor.h"

#include <memory>
#include <vector>

namespace game {

class LunchBoxPopColorAnimate : public engine::Behaviour {
 public:
  static constexpr float switchTime = 0.75f;

  std::shared_ptr<const LunchBoxColorDataSO> lbColorDataSO;
  int colorIndex = 0;
  std::vector<engine::Ref<LunchBoxMesh>> allLunchBoxMeshes;
  bool PopupOpened = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CycleColors();
};

}  // namespace game
