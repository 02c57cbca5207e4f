#pragma once
// The shake control of the topping panel: the shaker shakes while a finger holds it down.
#include "engine/core/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class ToppingPlacer;

class ToppingShakeControl : public engine::Behaviour, public engine::PointerHandler {
 public:
  engine::Ref<ToppingPlacer> toppingPlacer;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 protected:
  // A panel hidden under a held finger would leave the shaker shaking.
  void OnDisable() override;
};

}  // namespace game
