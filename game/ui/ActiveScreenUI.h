#pragma once
// The in-play header: the day number and the score.
#include "engine/core/Engine.h"

namespace engine {
class Text;
}

namespace game {

class ActiveScreenUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> m_Level_Text;
  engine::Ref<engine::Text> m_Score_Text;

  void UpdateScoreText();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
