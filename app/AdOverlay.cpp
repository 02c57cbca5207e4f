#include "app/AdOverlay.h"

#include "channel/DesktopChannel.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kShade = Color::Hex(0x2A2233, 0.92f);
constexpr Color kCard = Color::Hex(0xFFF6EA);
constexpr Color kCardShadow = Color::Hex(0x000000, 0.25f);
constexpr Color kPicture = Color::Hex(0xFFD6A5);
constexpr Color kInk = Color::Hex(0x5A4038);
constexpr Color kSoftInk = Color::Hex(0x9C8178);
constexpr Color kButton = Color::Hex(0xFF8C69);
constexpr Color kButtonOff = Color::Hex(0xD9CCC4);
constexpr Color kButtonSecond = Color::Hex(0x7CC6A4);
constexpr Color kBanner = Color::Hex(0xFFE9C7, 0.96f);

bool Inside(const Rect& rect, engine::Vector2 point) { return rect.Contains(point); }

}  // namespace

AdOverlay::Layout AdOverlay::LayoutFor(float screenWidth, float screenHeight) {
  Layout layout;
  const float width = std::min(screenWidth * 0.84f, screenHeight * 0.5f);
  const float height = width * 1.25f;
  layout.card = {(screenWidth - width) * 0.5f, (screenHeight - height) * 0.5f, width, height};
  const float buttonHeight = width * 0.15f;
  const float margin = width * 0.07f;
  const float buttonWidth = (width - margin * 3) * 0.5f;
  const float y = layout.card.y + margin;
  layout.watchAgain = {layout.card.x + margin, y, buttonWidth, buttonHeight};
  layout.close = {layout.card.x + margin * 2 + buttonWidth, y, buttonWidth, buttonHeight};
  return layout;
}

AdOverlay::Control AdOverlay::ControlAt(engine::Vector2 point) const {
  const auto ad = channel_.CurrentAd();
  if (!ad) return Control::None;
  const Layout layout = LayoutFor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  if (Inside(layout.close, point) && ad->canClose) return Control::Close;
  if (Inside(layout.watchAgain, point) && ad->canWatchAgain) return Control::WatchAgain;
  return Control::None;
}

bool AdOverlay::OnPointer(engine::Vector2 screenPoint, bool pressed) {
  if (pressed) {
    if (!channel_.CurrentAd()) return false;
    pressed_ = true;
    pressedOn_ = ControlAt(screenPoint);
    return true;
  }
  if (!pressed_) return false;
  pressed_ = false;
  // A button acts when the finger lifts on the button it went down on.
  const Control control = ControlAt(screenPoint);
  if (control != Control::None && control == pressedOn_) {
    if (control == Control::Close) channel_.Close();
    if (control == Control::WatchAgain) channel_.Watch();
  }
  pressedOn_ = Control::None;
  return true;
}

// A small card with the channel's content for the placement: a picture beside the text where
// the area is wide, above it where it is square.
void AdOverlay::DrawAdInArea(engine::OverlayPainter& painter, const Rect& area, const std::string& placement) const {
  using Align = engine::OverlayPainter::Align;
  const channel::AdPlacementSettings& ad = channel_.Settings().Ad(placement);
  const float unit = std::min(area.width, area.height) / 20.0f;
  painter.FillRoundedRect(area, kCard, unit * 3);
  if (area.width > area.height * 1.6f) {
    const Rect picture{area.x + unit * 2, area.y + unit * 2, area.height - unit * 4, area.height - unit * 4};
    painter.FillRoundedRect(picture, kPicture, unit * 2);
    const float textX = picture.x + picture.width + unit * 2;
    const float textWidth = area.x + area.width - textX - unit * 2;
    painter.DrawText(ad.title, {textX, area.y + area.height * 0.55f, textWidth, area.height * 0.3f}, unit * 5.0f, kInk,
                     Align::Left);
    painter.DrawText(ad.desc, {textX, area.y + area.height * 0.2f, textWidth, area.height * 0.3f}, unit * 4.0f, kSoftInk,
                     Align::Left);
  } else {
    const Rect picture{area.x + unit * 2, area.y + area.height * 0.3f, area.width - unit * 4, area.height * 0.7f - unit * 2};
    painter.FillRoundedRect(picture, kPicture, unit * 2);
    painter.DrawText(ad.title, {area.x, area.y, area.width, area.height * 0.3f}, unit * 3.6f, kInk, Align::Center);
  }
  const Rect badge{area.x + unit, area.y + area.height - unit * 5, unit * 6, unit * 4};
  painter.FillRoundedRect(badge, kButtonOff, unit * 2);
  painter.DrawText("Ad", badge, unit * 3.0f, Color::White(), Align::Center);
}

void AdOverlay::Draw(engine::OverlayPainter& painter) {
  const float width = static_cast<float>(engine::Screen::Width()), height = static_cast<float>(engine::Screen::Height());
  using Align = engine::OverlayPainter::Align;
  for (const auto& [placement, area] : channel_.NativeAds()) DrawAdInArea(painter, area, placement);
  if (const auto& message = channel_.CurrentMessageAd()) DrawAdInArea(painter, message->showRect, message->placement);
  if (channel_.IsBannerShown()) {
    const float bannerHeight = std::min(width * 0.16f, height * 0.09f);
    painter.FillRoundedRect({0, 0, width, bannerHeight}, kBanner, 0);
    painter.DrawText("Ad · banner", {0, 0, width, bannerHeight}, bannerHeight * 0.36f, kSoftInk, Align::Center);
  }
  const auto ad = channel_.CurrentAd();
  if (!ad) return;
  const Layout layout = LayoutFor(width, height);
  const Rect& card = layout.card;
  const float unit = card.width / 100.0f;
  painter.FillRoundedRect({0, 0, width, height}, kShade, 0);
  painter.FillRoundedRect({card.x + unit, card.y - unit * 1.5f, card.width, card.height}, kCardShadow, unit * 6);
  painter.FillRoundedRect(card, kCard, unit * 6);

  const Rect picture{card.x + unit * 7, card.y + card.height * 0.42f, card.width - unit * 14, card.height * 0.5f};
  painter.FillRoundedRect(picture, kPicture, unit * 4);
  const bool rewarded = ad->kind == channel::AdKind::Rewarded;
  painter.DrawText(rewarded ? "Rewarded video" : "Advertisement",
                   {picture.x, picture.y + picture.height * 0.55f, picture.width, picture.height * 0.3f}, unit * 7.5f,
                   kInk, Align::Center);
  painter.DrawText(ad->placement, {picture.x, picture.y + picture.height * 0.3f, picture.width, picture.height * 0.2f},
                   unit * 4.5f, kSoftInk, Align::Center);

  const int seconds = static_cast<int>(std::ceil(ad->secondsLeft));
  const std::string status = seconds > 0 ? std::to_string(seconds) + " s" : (rewarded ? "Reward earned" : "");
  painter.DrawText(status, {card.x, card.y + card.height * 0.26f, card.width, card.height * 0.12f}, unit * 6.0f, kInk,
                   Align::Center);

  const float radius = layout.close.height * 0.5f;
  painter.FillRoundedRect(layout.close, ad->canClose ? kButton : kButtonOff, radius);
  painter.DrawText("Close", layout.close, layout.close.height * 0.42f, Color::White(), Align::Center);
  if (ad->canWatchAgain) {
    painter.FillRoundedRect(layout.watchAgain, kButtonSecond, radius);
    painter.DrawText("Watch again", layout.watchAgain, layout.watchAgain.height * 0.38f, Color::White(), Align::Center);
  }
}

}  // namespace app
