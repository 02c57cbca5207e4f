#pragma once
// The topping panel: shown exactly while the box is in its topping stage.
#include "engine/core/Engine.h"

#include <cstdint>

namespace game {

enum class LunchBoxState : std::int32_t;

class ToppingSetting : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> canvas_Gobj;

  void OnLunchBoxState(LunchBoxState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
