#pragma once
// Shows the sticker canvas while a box is in its sticker shot and hides it on any other box state.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxState.h"

namespace game {

class LBStickerSetting : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> canvas_Gobj;

  void OnLunchBoxStateChanged(LunchBoxState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
