#pragma once
// Coins that fly from where they sit on the screen to a destination (the coin counter), one
// shortly after another, and vanish on arrival. Plays each time its object becomes active and
// switches the object off again when the last coin has landed, so it can be played again by
// activating it.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class FlyingCoins;
// Whether `flight` is the flight of one of these coin images.
bool IsOneOf(const FlyingCoins& flight, const std::vector<engine::Ref<engine::Image>>& coins);

class FlyingCoins : public engine::Behaviour {
 public:
  // Raised as each coin reaches the destination: the flight, how many have landed, of how many.
  static inline engine::Event<const FlyingCoins*, int, int> s_CoinLanded_event;

  std::vector<engine::Ref<engine::RectTransform>> coins;
  engine::Ref<engine::RectTransform> destination;
  float flightTime = 0.55f;
  float spacing = 0.07f;  // between the take-offs of two coins

 protected:
  void OnEnable() override;

 private:
  engine::Routine Fly();
};

}  // namespace game
