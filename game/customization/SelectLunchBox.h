#pragma once
// The box chooser of the customisation: arrows step through the unlocked models, showing one at a
// time and telling the shelf which model is out front.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxType.h"

namespace engine {
class Button;
class Feedback;
}  // namespace engine

namespace game {

class LunchBoxCustomization;

class SelectLunchBox : public engine::Behaviour {
 public:
  static inline engine::Event<LunchBoxType> s_SelectedLunchBoxType_event;

  engine::Ref<engine::Button> nextBox_Button;
  engine::Ref<engine::Button> previousBox_Button;
  engine::Ref<LunchBoxCustomization> lunchBoxCustomization_ref;
  engine::Ref<engine::Feedback> nextAndpreviousBox_FB;
  int currentIndex = 0;

  void NextBox_Button_Clicked();
  void PreviousBox_Button_Clicked();
  void BoxOkButton_Clicked();

 protected:
  void OnEnable() override;

 private:
  void Step(int direction);
  void SetArrows();
  void ShowCurrentBox();
};

}  // namespace game
