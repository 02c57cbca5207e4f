#pragma once
// One star of the celebration screen; hidden again whenever the screen closes.
#include "engine/core/Engine.h"

namespace engine {
class Feedback;
}

namespace game {

class LevelStar : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> star_Gobj;
  engine::Ref<engine::Feedback> starShow_FB;

  void ShowStar();

 protected:
  void OnDisable() override;
};

}  // namespace game
