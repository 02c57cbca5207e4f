#pragma once
// One colour button of the colour stage; its choose button decides when the colour is chosen (at
// once, or after a video for a try-it colour).
#include "engine/core/Engine.h"
#include "game/customization/LunchBoxColorCode.h"

namespace game {

class ChooseButton;
class LunchBoxColorSelecter;

class LunchBoxColorButton : public engine::Behaviour {
 public:
  LunchBoxColorCode colorCode = LunchBoxColorCode::none;
  engine::Ref<LunchBoxColorSelecter> lunchBoxColorSelecter_ref;
  engine::Ref<ChooseButton> chooseButton;

  void OnButtonClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace game
