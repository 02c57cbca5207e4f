/*
 * Replaces the panel's miniature with a snapshot of the closed box and shows the coins earned. The
 * Close state finds the box, projects its bounds to a screen rectangle and requests the snapshot;
 * Update polls until it is ready and then swaps it in. Opening a box clears both picture and
 * coins. A snapshot that cannot be requested leaves the miniature in place.
 */
#include "game/ui/CongratsBoxPicture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneSnapshot.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/LunchBoxState.h"
#include "game/progression/CoinManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace game {

namespace {

bool IsLid(LunchBoxParts part) { return part == LunchBoxParts::LidBody || part == LunchBoxParts::LidLock; }

// The box's walls and floor in the world: the raised lid would only fill the picture with its
// underside. A box built without named parts is taken whole.
std::optional<engine::Bounds> BodyBounds(const LunchBox& box) {
  std::optional<engine::Bounds> body, whole;
  auto grow = [](std::optional<engine::Bounds>& into, const engine::Bounds& bounds) {
    if (!into) {
      into = bounds;
      return;
    }
    into->Encapsulate(bounds.min);
    into->Encapsulate(bounds.max);
  };
  // Both bounds grow in one pass: whole takes every renderer, body only those with a named part
  // other than the lid.
  for (const engine::MeshRenderer* renderer : box.GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Bounds bounds = renderer->WorldBounds();
    grow(whole, bounds);
    const auto* part = renderer->GetComponent<LunchBoxPart>();
    if (part && !IsLid(part->Part())) grow(body, bounds);
  }
  return body ? body : whole;
}

// The box's corners as the player's camera sees them, with a margin; nothing when it is out of
// sight.
std::optional<engine::Rect> ScreenRectOf(const engine::Bounds& bounds, const engine::Camera& camera) {
  // The extremes start reversed, so the first corner replaces both.
  engine::Vector2 low(1e9f), high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the index picks max or min on one axis: corner 5, binary 101, takes max x, min y
    // and max z.
    const engine::Vector3 world((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                                (corner & 4) ? bounds.max.z : bounds.min.z);
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    // One corner at or behind the camera plane rejects the whole box, since its projected point
    // would spoil the rectangle.
    if (screen.z <= 0.0f) return std::nullopt;
    low = glm::min(low, engine::Vector2(screen));
    high = glm::max(high, engine::Vector2(screen));
  }
  const engine::Vector2 size = high - low, margin = size * CongratsBoxPicture::kMargin;
  if (size.x < 1.0f || size.y < 1.0f) return std::nullopt;
  // The margin is added on both sides: a factor of 0.1 would turn a width of 100 into 120.
  return engine::Rect{low.x - margin.x, low.y - margin.y, size.x + 2 * margin.x, size.y + 2 * margin.y};
}

}  // namespace

void CongratsBoxPicture::OnEnable() { LunchBox::s_OnStateChanged_event.Add(this, &CongratsBoxPicture::OnLunchBoxState); }

void CongratsBoxPicture::OnDisable() {
  LunchBox::s_OnStateChanged_event.Remove(this, &CongratsBoxPicture::OnLunchBoxState);
}

bool CongratsBoxPicture::HasPicture() const { return picture && picture->GetGameObject()->ActiveSelf(); }

void CongratsBoxPicture::OnLunchBoxState(LunchBoxState state) {
  if (state == LunchBoxState::Open) {
    // A new box: the last one's picture and coins are no longer this panel's.
    snapshot_.reset();
    ShowPicture(false);
    // No payout equals -1, so the next Update rewrites the text even when the amount is 0.
    shownCoins_ = -1;
    if (coinsRow) coinsRow->SetActive(false);
  }
  if (state != LunchBoxState::Close) return;
  for (const LunchBox* box : engine::FindObjectsOfType<LunchBox>()) {
    // Several boxes may exist; the first one in the Close state is pictured.
    if (box->State() != LunchBoxState::Close) continue;
    TakePicture(*box);
    return;
  }
}

void CongratsBoxPicture::TakePicture(const LunchBox& box) {
  const engine::Camera* camera = engine::Camera::Main();
  const std::optional<engine::Bounds> bounds = BodyBounds(box);
  if (!camera || !bounds) return;
  if (const std::optional<engine::Rect> rect = ScreenRectOf(*bounds, *camera)) snapshot_ = engine::SceneSnapshot::Request(*rect);
}

// Picture and miniature are switched oppositely, so one stands in for the other.
void CongratsBoxPicture::ShowPicture(bool shown) {
  if (picture) picture->GetGameObject()->SetActive(shown);
  if (miniature) miniature->SetActive(!shown);
}

void CongratsBoxPicture::Update() {
  if (snapshot_ && snapshot_->IsReady()) {
    if (picture) picture->SetSprite(engine::Sprite::Create(snapshot_->GetTexture()));
    ShowPicture(true);
    // Dropping the request makes the swap happen once instead of every frame.
    snapshot_.reset();
  }
  // The day counts the box's coins a moment after the panel comes up.
  const CoinManager* coins = CoinManager::InstanceIfAny();
  const int earned = coins ? coins->CurrentCoins() : 0;
  // Polled each frame, but the label is touched only when the amount changes. An amount of 0 hides
  // the row.
  if (earned == shownCoins_) return;
  shownCoins_ = earned;
  if (coinsText) coinsText->SetText(fmt::format("+{}", earned));
  if (coinsRow) coinsRow->SetActive(earned > 0);
}

}  // namespace game
