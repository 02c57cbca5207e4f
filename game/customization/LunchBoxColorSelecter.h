#pragma once
// The colour stage: a row of colour buttons and OK. Choosing a colour tells every shown box's
// colour updater; OK moves on to the stickers.
#include "engine/core/Engine.h"
#include "game/customization/LunchBoxColor.h"
#include "game/lunchbox/LunchBoxState.h"

#include <memory>

namespace engine {
class Button;
}

namespace game {

class LunchBoxCustomization;

class LunchBoxColorSelecter : public engine::Behaviour {
 public:
  static inline engine::Event<LunchBoxColor> s_selectedLBColor_event;
  static inline engine::Event<LunchBoxColor> s_ColorOkButtonClicked_event;
  static constexpr float kStickersDelay = 0.1f;

  std::shared_ptr<const LunchBoxColorDataSO> data;
  engine::Ref<engine::Button> colorOk_button;
  engine::Ref<engine::GameObject> canvas_Gobj;
  LunchBoxColor selectedLBColor;
  engine::Ref<LunchBoxCustomization> lunchBoxCustomization_ref;

  void Select(LunchBoxColorCode code);
  void ColorOkButton_Clicked();
  void OnLunchBoxState(LunchBoxState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
