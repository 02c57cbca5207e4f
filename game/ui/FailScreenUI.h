#pragma once
// The fail screen: the final score and a continue button that sends the screens away.
#include "engine/core/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class FailScreenUI : public engine::Behaviour {
 public:
  static inline engine::Event<> s_ContinueButtonClick_Event;

  engine::Ref<engine::Text> m_FinalScore_Text;
  engine::Ref<engine::Text> m_FinalCoins_Text;
  engine::Ref<engine::Button> m_Continue_Button;

  // Answers once: the button stays off until the screen comes back.
  void ContinueButtonClicked();

 protected:
  void OnEnable() override;
};

}  // namespace game
