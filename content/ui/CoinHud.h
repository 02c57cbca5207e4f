#pragma once
// The coin counter in the top-left corner (CoinScreenUI, with the gem label no screen shows yet),
// and the coin overlay of the payout after each box: the amount in a bubble and a burst of coins
// that flies into the counter.
namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace game {
class CoinManager;
}

namespace content {

struct CoinCounterObjects {
  engine::GameObject* panel = nullptr;  // the screen manager's coin screen
  engine::RectTransform* coinIcon = nullptr;  // where paid coins land
};

inline constexpr int kFlyingCoinCount = 8;

// On a canvas of its own under `parent`, over the payout panel's dim, so the player sees the paid
// coins land in it.
CoinCounterObjects BuildCoinCounter(engine::Transform* parent);
// Gives `coins` its overlay (a canvas of its own, above every other screen).
void BuildCoinOverlay(game::CoinManager& coins, engine::RectTransform* destination);

}  // namespace content
