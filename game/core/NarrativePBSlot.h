#pragma once
// One slot of the day's progress bar: its three marks, of which the bar shows one.
#include "engine/core/Engine.h"

namespace game {

class NarrativePBSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> currentLevel;
  engine::Ref<engine::GameObject> completedLevel;
  engine::Ref<engine::GameObject> nextLevel;

  void EnableCurrentLevel(bool status) { Show(currentLevel, status); }
  void EnableCompletedLevel(bool status) { Show(completedLevel, status); }
  void EnableNextLevel(bool status) { Show(nextLevel, status); }

 private:
  static void Show(const engine::Ref<engine::GameObject>& mark, bool status) {
    if (mark) mark->SetActive(status);
  }
};

}  // namespace game
