#pragma once
// When the rate-us prompt comes up: once a session, on the start screen of the next day after the
// player has finished a whole day in this session (a good moment to ask), while nothing else is
// in front and the player has not rated yet; and whenever the start
// screen's rate-us button is pressed. Only the prompt that came by itself is followed by the
// thank-you coins, so pressing the button again and again pays nothing.
#include "engine/core/Engine.h"
#include "game/core/GameState.h"

namespace game {

class RateUsOffer : public engine::Behaviour {
 public:
  // The start screen settles (and the daily reward decides whether to open) before the prompt.
  static constexpr float kSettleSeconds = 1.0f;

  // Scene data: the start screen, on which the prompt is offered.
  engine::Ref<engine::GameObject> startScreen;

  // Bound to the start screen's rate-us button.
  void OpenFromStartScreen();
  // Bound to the prompt's rate button, after the manager has recorded the rating.
  void OnRated();
  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine OfferWhenStartScreenIsFree();
  bool StartScreenIsFree() const;

  bool offering_ = false;
  bool dayCompleted_ = false;
  // The prompt now up came by itself.
  bool offered_ = false;
};

}  // namespace game
