#pragma once
// The day's progress over the closed box: "第N天" and one slot per regular mini level, marked done,
// current or still to come. It lives in the persistent screens and starts over with every day.
#include "engine/core/Engine.h"
#include "game/core/GameState.h"
#include "game/core/MiniLevelState.h"
#include "game/lunchbox/LunchBoxState.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class NarrativePBSlot;

class NarrativeProgressBar : public engine::Behaviour {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> groupedBar_Gobj;
  engine::Ref<engine::GameObject> currentNarrativeUI_Gobj;
  engine::Ref<engine::Image> barFill_Image;
  std::vector<engine::Ref<NarrativePBSlot>> slots;
  engine::Ref<engine::Text> currentNarrative_text;

  int currentIndex = 0;
  float fillPerValue = 0.25f;
  game::MiniLevelType MiniLevelType = game::MiniLevelType::none;

  static std::string DayLabel(int day);

  // The day flow's slot is 1-based.
  void SetCurrentIndex(int index);
  void UpdateProgressBar();
  void OnMiniLevelState(MiniLevelState, game::MiniLevelType type) { MiniLevelType = type; }
  void OnLunchBoxState(LunchBoxState state);
  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshDayLabel();
  void Show(bool label, bool bar);
};

}  // namespace game
