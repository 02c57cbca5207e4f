#pragma once
// Shows one of several looks of the same food, picked at random each time it is activated.
#include "engine/core/Engine.h"

#include <vector>

namespace game {

class RandomFoodVarientEnable : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> foodVarients;

 protected:
  void OnEnable() override;
};

}  // namespace game
