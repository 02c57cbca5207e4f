/*
 * Runs one coroutine per activation: it measures every coin's path to the destination first, then
 * moves the coins frame by frame with staggered starts. Each landing hides its coin and raises
 * s_CoinLanded_event. At the end the coins go back to their start positions before the object
 * switches itself off, so the next activation measures from the same places.
 */
#include "game/progression/FlyingCoins.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

engine::Vector2 Centre(const engine::Rect& rect) { return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}; }

struct Flight {
  engine::Ref<engine::RectTransform> coin;
  engine::Vector2 start;
  engine::Vector2 travel;  // in the coin's parent units
};

}  // namespace

void FlyingCoins::OnEnable() { StartCoroutine(Fly()); }

engine::Routine FlyingCoins::Fly() {
  std::vector<Flight> flights;
  if (destination) {
    const engine::Vector2 target = Centre(destination->GetScreenRect());
    for (const engine::Ref<engine::RectTransform>& coin : coins) {
      if (!coin) continue;
      coin->GetGameObject()->SetActive(true);
      const engine::Transform* parent = coin->GetTransform()->GetParent();
      const engine::Vector2 scale = engine::FrameOf(parent ? parent->GetGameObject() : nullptr).scale;
      const engine::Vector2 pixels = target - Centre(coin->GetScreenRect());
      // Travel is measured in screen pixels but applied to the anchored position, so it is divided
      // by the parent's scale: 300 pixels at scale 1.5 become 200 units. A zero scale gives no
      // travel instead of a division by zero.
      flights.push_back({coin, coin->GetAnchoredPosition(),
                         {scale.x != 0 ? pixels.x / scale.x : 0.0f, scale.y != 0 ? pixels.y / scale.y : 0.0f}});
    }
  }
  // One spacing longer than the last landing needs: with 5 coins, 0.55 + 5 * 0.07 = 0.90 s, while
  // the last coin lands at 0.83 s.
  const float total = flightTime + spacing * static_cast<float>(flights.size());
  std::vector<bool> landed(flights.size(), false);
  int landings = 0;
  for (float elapsed = 0; elapsed < total;) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    for (std::size_t i = 0; i < flights.size(); ++i) {
      if (!flights[i].coin) continue;
      // Coin i waits i spacings; until then the clamp holds it at its start. Coin 2 takes off at
      // 0.14 s and lands at 0.69 s.
      const float t = engine::Mathf::Clamp01((elapsed - spacing * static_cast<float>(i)) / flightTime);
      // Smoothstep: slow at both ends, for example t = 0.25 gives about 0.16.
      const float eased = t * t * (3.0f - 2.0f * t);
      flights[i].coin->SetAnchoredPosition(flights[i].start + flights[i].travel * eased);
      // t stays at 1 in later frames, so landed keeps a coin from being counted twice.
      if (t >= 1.0f && !landed[i]) {
        landed[i] = true;
        flights[i].coin->GetGameObject()->SetActive(false);
        s_CoinLanded_event.Invoke(this, ++landings, static_cast<int>(flights.size()));
      }
    }
  }
  for (const Flight& flight : flights) {
    if (flight.coin) flight.coin->SetAnchoredPosition(flight.start);
  }
  GetGameObject()->SetActive(false);
}

// Compares owning objects, since the list holds images and not flights; empty entries are skipped.
bool IsOneOf(const FlyingCoins& flight, const std::vector<engine::Ref<engine::Image>>& coins) {
  for (const engine::Ref<engine::Image>& coin : coins)
    if (coin && coin->GetGameObject() == flight.GetGameObject()) return true;
  return false;
}

}  // namespace game
