#pragma once
// Switches the two-finger gesture object on only while stickers are being placed.
#include "engine/core/Engine.h"

#include <cstdint>

namespace game {

enum class LBCustomizationState : std::int32_t;
enum class GameState : std::int32_t;

class Player : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> touchGesture_Gobj;

  void OnLBCustomizationState(LBCustomizationState state);
  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
