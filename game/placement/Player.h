#pragma once
// Switches the two-finger gesture object (pinch and twist for stickers) on exactly while stickers
// are being placed: the sticker stage turns it on, any other stage and any change of the game's
// state turn it off.
#include "engine/core/Engine.h"

#include <cstdint>

namespace game {

enum class GameState : std::int32_t;
enum class LBCustomizationState : std::int32_t;

class Player : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> touchGesture_Gobj;

  void OnLBCustomizationState(LBCustomizationState state);
  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowGestures(bool shown);
};

}  // namespace game
