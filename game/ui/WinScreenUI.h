#pragma once
// The win screen: the box's payout and the next button, which flies the coins to the counter and
// loads the next day.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Button;
class Feedback;
class Image;
class Text;
}  // namespace engine

namespace game {

class WinScreenUI : public engine::Behaviour {
 public:
  static inline engine::Event<> s_NextButtonClicked_event;
  static inline engine::Event<> s_WinScreenEnabled_event;

  engine::Ref<engine::Text> m_FinalCoins_Text;
  engine::Ref<engine::Button> m_Next_Button;
  std::vector<engine::Ref<engine::Image>> collectingCoins_Images;
  engine::Ref<engine::Image> collectiongCoinRePos_Image;
  engine::Ref<engine::Feedback> coinsUpdated_FB;

  void NextButtonClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DelayNext();
  void MoveCoinsToStart(bool activate);
};

}  // namespace game
