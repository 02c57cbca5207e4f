#pragma once
// Keeps the two-finger gesture object (pinch and twist for stickers) switched off outside the
// sticker stage: any change of the game's state turns it off. The customisation stages switch it
// on while stickers are being placed.
#include "engine/core/Engine.h"

#include <cstdint>

namespace game {

enum class GameState : std::int32_t;

class Player : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> touchGesture_Gobj;

  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
