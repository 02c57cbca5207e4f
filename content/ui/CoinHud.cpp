/*
 * Builds the two halves of the coin display. BuildCoinCounter makes the corner pill and returns
 * its coin icon, which can serve as the landing point for BuildCoinOverlay, so the counter has to
 * be built first. BuildCoinOverlay makes the reward bubble and the flying coins, stores them in
 * the CoinManager and leaves the whole overlay switched off.
 */
#include "content/ui/CoinHud.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/CoinManager.h"
#include "game/progression/CoinScreenUI.h"
#include "game/progression/FlyingCoins.h"
#include "game/progression/GemScreenUI.h"

#include <cmath>
#include <fmt/format.h>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

// A gold coin with a lighter face and a rim, `size` across.
engine::Image* Coin(const std::string& name, engine::Transform* parent, Vector2 position, float size) {
  // Face and shine are children of the rim, so moving or scaling the returned image carries the
  // whole coin; the flying coins depend on that.
  engine::Image* coin = popup::Panel(name, parent, position, {size, size}, Color::Hex(0xE8A317), size * 0.5f);
  popup::Panel(name + "_Face", coin->GetTransform(), {0.0f, size * 0.03f}, {size * 0.78f, size * 0.78f}, palette::Gold,
               size * 0.39f);
  popup::Panel(name + "_Shine", coin->GetTransform(), {-size * 0.14f, size * 0.16f}, {size * 0.22f, size * 0.22f},
               Color(1.0f, 0.97f, 0.8f, 0.9f), size * 0.11f);
  return coin;
}

}  // namespace

CoinCounterObjects BuildCoinCounter(engine::Transform* parent) {
  CoinCounterObjects out;
  engine::Canvas* canvas = screens::MakeScreenCanvas("CoinCounterCanvas", parent, screens::kCoinCounterOrder);
  // Applied to the canvas object, so the panel, the pill and the coin icon below it outlive a
  // scene change together.
  engine::DontDestroyOnLoad(canvas->GetGameObject());
  out.panel = screens::MakeScreenPanel("CoinScreen", canvas->GetTransform());
  engine::Transform* panel = out.panel->GetTransform();

  engine::Image* shadow =
      popup::Panel("CoinPillShadow", panel, {}, {360.0f, 112.0f}, Color(0.8f, 0.55f, 0.45f, 0.35f), 56.0f);
  // Same size and x as the pill but 8 units lower, and created before it, so only a thin edge
  // shows underneath.
  screens::Pin(shadow, {0.0f, 1.0f}, {230.0f, -128.0f});
  engine::Image* pill = popup::Panel("CoinPill", panel, {}, {360.0f, 112.0f}, palette::Cream, 56.0f);
  screens::Pin(pill, {0.0f, 1.0f}, {230.0f, -120.0f});
  engine::Image* icon = Coin("CoinIcon", pill->GetTransform(), {-124.0f, 0.0f}, 104.0f);
  out.coinIcon = icon->GetRectTransform();

  auto* counter = out.panel->AddComponent<game::CoinScreenUI>();
  engine::Text* coins = popup::Label("CoinsText", pill->GetTransform(), "0", {40.0f, 0.0f}, {230.0f, 100.0f}, 58,
                                     palette::Cocoa, true);
  coins->SetAlignment(engine::TextAnchor::MiddleCenter);
  counter->coins_Text = coins;

  auto* gems = out.panel->AddComponent<game::GemScreenUI>();
  engine::Text* gemsText =
      popup::Label("GemsText", panel, "0", {}, {200.0f, 80.0f}, 48, palette::Lavender, true);
  screens::Pin(gemsText, {0.0f, 1.0f}, {230.0f, -240.0f});
  gemsText->GetGameObject()->SetActive(false);  // gems are counted but no screen shows them
  // The component gets its label even though the label's object is switched off.
  gems->m_Gems_Text = gemsText;
  return out;
}

// `destination` is only stored for the flight, so it must stay alive as long as the overlay can
// play.
void BuildCoinOverlay(game::CoinManager& coins, engine::RectTransform* destination) {
  engine::Canvas* canvas =
      screens::MakeScreenCanvas("CoinOverlayCanvas", coins.GetTransform(), screens::kCoinOverlayOrder);
  engine::Transform* screen = canvas->GetTransform();

  engine::Image* bubble = popup::Panel("RewardBubble", screen, {0.0f, 180.0f}, {560.0f, 230.0f}, palette::Butter, 115.0f);
  popup::Panel("RewardBubbleInner", bubble->GetTransform(), {0.0f, 0.0f}, {520.0f, 190.0f}, palette::Cream, 95.0f);
  Coin("RewardCoin", bubble->GetTransform(), {-160.0f, 0.0f}, 130.0f);
  popup::Label("RewardPlus", bubble->GetTransform(), "+", {-50.0f, 4.0f}, {70.0f, 150.0f}, 88, palette::Rose, true);
  engine::Text* amount =
      popup::Label("RewardedCoins", bubble->GetTransform(), "0", {80.0f, 4.0f}, {240.0f, 150.0f}, 96, palette::Rose, true);
  amount->SetOutline(Color::White(), 4.0f);
  coins.rewardedCoins_Text = amount;

  // The burst leaves from the bubble; its coins take off one after another towards the counter.
  engine::Image* start = popup::Panel("CoinsStart", screen, {0.0f, 180.0f}, {10.0f, 10.0f}, Color::Clear(), 0.0f);
  // A fully transparent 10 by 10 image: it marks a position and is not meant to be seen.
  coins.collectiongCoinRePos_Image = start;
  engine::Image* burst = popup::Panel("CoinBurst", screen, {0.0f, 180.0f}, {10.0f, 10.0f}, Color::Clear(), 0.0f);
  auto* flight = burst->GetGameObject()->AddComponent<game::FlyingCoins>();
  flight->destination = destination;
  for (int i = 0; i < kFlyingCoinCount; ++i) {
    const float angle = static_cast<float>(i) * 2.399963f;  // golden angle: an even scatter
    // The radius grows by 14 per coin, from 60 for the first to 158 for the eighth, so the coins
    // spiral outwards instead of stacking up; the factor 0.7 below flattens the scatter.
    const float radius = 60.0f + 14.0f * static_cast<float>(i);
    const Vector2 at{std::cos(angle) * radius, std::sin(angle) * radius * 0.7f};
    flight->coins.emplace_back(Coin(fmt::format("FlyingCoin{}", i), burst->GetTransform(), at, 86.0f)->GetRectTransform());
  }
  // Switched off separately from the canvas, so activating the canvas alone shows the bubble
  // without any flying coins.
  burst->GetGameObject()->SetActive(false);
  coins.collectingCoins_Images = {burst};
  coins.Canvas = canvas;
  canvas->GetGameObject()->SetActive(false);
}

}  // namespace content
