#pragma once
// Makes the button on its object play the click sound through AudioMrg.
#include "engine/core/Engine.h"

namespace game {

class ButtonSound : public engine::Behaviour {
 public:
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace game
