#pragma once
// Marks the start screen: the push ad shows while it is up.
#include "engine/core/Engine.h"

namespace game {

class StartScreen : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
