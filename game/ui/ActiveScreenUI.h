#pragma once
// The in-play header: the day number and the score, which follows the score keeping.
#include "engine/core/Engine.h"

namespace engine {
class Text;
}

namespace game {

class ActiveScreenUI : public engine::Behaviour {
 public:
  static constexpr const char* kLevelPrefix = "Level- ";

  engine::Ref<engine::Text> m_Level_Text;
  engine::Ref<engine::Text> m_Score_Text;

  void UpdateScoreText();

 protected:
  // The label names the day, not the mini level; a new header always starts at score 0.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
