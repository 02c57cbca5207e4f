#pragma once
// Sits on the home screen: its first showing in a run is reported to the publisher ("app_home_show").
#include "engine/core/Engine.h"

namespace game {

class OnHomeEvent : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace game
