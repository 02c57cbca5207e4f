#pragma once
// The special level's hint: shown once, when the box starts accepting items, and hidden as soon
// as the player picks one up.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class TutorialSpecialLvl : public engine::Behaviour {
 public:
  static constexpr const char* kShowState = "Show";

  std::vector<engine::Ref<engine::GameObject>> specialItemsTuts;  // at least one
  engine::Ref<engine::Animator> animator;

  void EnableTutorail();
  void DisableTutorial();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool listeningForStart_ = false;
  bool shownOnce_ = false;  // also across the box being put away and brought back
};

}  // namespace game
