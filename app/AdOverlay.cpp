/*
 * Paints the channel's simulated ads and turns pointer presses into its Close and Watch calls.
 * Draw goes from the small ads to the banner and then the full-screen ad, so later ones lie on
 * top. Drawing and hit testing both take the button rectangles from LayoutFor at the current
 * screen size, which keeps what is seen and what answers a touch in the same place. The y axis
 * points up. The ad's state is read from the channel on each call; only a press in progress is
 * remembered here.
 */
#include "app/AdOverlay.h"

#include "channel/DesktopChannel.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cmath>
#include <string>

namespace app {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kCard = Color::Hex(0xFFF6EA);
constexpr Color kInk = Color::Hex(0x5A4038);
constexpr Color kSoftInk = Color::Hex(0x8A6E66);
constexpr Color kButtonOff = Color::Hex(0xB9A9A0);
constexpr Color kBanner = Color::Hex(0xFFE9C7, 0.96f);
// The full-screen ad: a bright video frame under the channel's dark controls.
constexpr Color kVideoTop = Color::Hex(0xFF9EB8);
constexpr Color kVideoBottom = Color::Hex(0xFFD9A0);
constexpr Color kControl = Color::Hex(0x000000, 0.45f);
constexpr Color kCallToAction = Color::Hex(0xFF5A7A);
constexpr Color kReward = Color::Hex(0x2E9E6A);
constexpr Color kFruit[] = {Color::Hex(0xFF6B6B), Color::Hex(0xFFC94D), Color::Hex(0x7BD389), Color::Hex(0x8EC5FF),
                            Color::Hex(0xC49BFF)};

bool Inside(const Rect& rect, engine::Vector2 point) { return rect.Contains(point); }

// A straight blend of all four channels: t = 0 gives a, t = 1 gives b. t is not clamped, so
// callers keep it within 0 to 1.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The first character of a UTF-8 text (the ad's icon shows it).
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte's high bits give the character's length in bytes: 0xE5 >> 4 is 0xE, so three. A
  // byte that can start no character counts as one.
  const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
  return text.substr(0, std::min(length, text.size()));
}

// Seconds since the first ad was drawn: the video's motion only, nothing of the ad's timing.
float VideoClock() {
  // Set on the first call, so the clock starts near zero and runs on between ads.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

// The advertised app's icon: its name's first character on the brand colour.
void DrawIcon(engine::OverlayPainter& painter, const Rect& area, const std::string& title) {
  const float size = std::min(area.width, area.height);
  painter.FillRoundedRect(area, kCallToAction, size * 0.25f);
  painter.DrawText(FirstCharacter(engine::Text::Translate(title)), area, size * 0.55f, Color::White(), engine::OverlayPainter::Align::Center);
}

}  // namespace

// Laid out on a portrait frame the size of a phone screen, centred on wider screens.
AdOverlay::Layout AdOverlay::LayoutFor(float screenWidth, float screenHeight) {
  Layout layout;
  // The frame is 9:16 and as high as the screen, or as wide as the screen where that is narrower.
  // 1920 x 1080 gives a frame 607.5 wide starting at x = 656.25; 1080 x 1920 gives the full 1080
  // and a unit of 10.8.
  const float width = std::min(screenWidth, screenHeight * 0.5625f);
  layout.card = {(screenWidth - width) * 0.5f, 0, width, screenHeight};
  const float unit = width / 100.0f;
  const float top = screenHeight - unit * 5;
  // Ten units square, five units in from the frame's top and right edges.
  layout.close = {layout.card.x + width - unit * 15, top - unit * 10, unit * 10, unit * 10};
  // The 0.2 is where the advertiser's card ends (0.04 + 0.16 of the height in DrawFullScreenAd),
  // so moving that card means moving this button.
  layout.watchAgain = {layout.card.x + unit * 20, screenHeight * 0.2f + unit * 6, width - unit * 40, unit * 12};
  return layout;
}

AdOverlay::Control AdOverlay::ControlAt(engine::Vector2 point) const {
  const auto ad = channel_.CurrentAd();
  if (!ad) return Control::None;
  const Layout layout = LayoutFor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  // A button counts only while the ad allows it: a touch on the corner before canClose is set
  // gives None.
  if (Inside(layout.close, point) && ad->canClose) return Control::Close;
  if (Inside(layout.watchAgain, point) && ad->canWatchAgain) return Control::WatchAgain;
  return Control::None;
}

// A press is taken whenever a full-screen ad is up, on a button or not. The release follows its
// press even when the ad ended in between; ControlAt then finds no ad and nothing is called.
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
  // Both ends must name the same button. If Close became available while the finger was down,
  // pressedOn_ is still None and lifting there does nothing.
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
    // The square picture takes the height less two units at each end. For an area of 400 x 100 at
    // the origin the unit is 5, the picture 80 x 80, and the text starts at x = 100 and is 290
    // wide.
    const Rect picture{area.x + unit * 2, area.y + unit * 2, area.height - unit * 4, area.height - unit * 4};
    DrawIcon(painter, picture, ad.title);
    const float textX = picture.x + picture.width + unit * 2;
    const float textWidth = area.x + area.width - textX - unit * 2;
    painter.DrawText(ad.title, {textX, area.y + area.height * 0.55f, textWidth, area.height * 0.3f}, unit * 5.0f, kInk,
                     Align::Left);
    painter.DrawText(ad.desc, {textX, area.y + area.height * 0.2f, textWidth, area.height * 0.3f}, unit * 4.0f, kSoftInk,
                     Align::Left);
  } else {
    const Rect picture{area.x + unit * 2, area.y + area.height * 0.3f, area.width - unit * 4, area.height * 0.7f - unit * 2};
    DrawIcon(painter, picture, ad.title);
    painter.DrawText(ad.title, {area.x, area.y, area.width, area.height * 0.3f}, unit * 3.6f, kInk, Align::Center);
  }
  // One unit in from the top left corner and painted last, so the mark stays visible over the
  // picture.
  const Rect badge{area.x + unit, area.y + area.height - unit * 5, unit * 6, unit * 4};
  painter.FillRoundedRect(badge, kButtonOff, unit * 2);
  painter.DrawText("广告", badge, unit * 2.6f, Color::White(), Align::Center);
}

void AdOverlay::Draw(engine::OverlayPainter& painter) {
  const float width = static_cast<float>(engine::Screen::Width()), height = static_cast<float>(engine::Screen::Height());
  for (const auto& [placement, area] : channel_.NativeAds()) DrawAdInArea(painter, area, placement);
  if (const auto& message = channel_.CurrentMessageAd()) DrawAdInArea(painter, message->showRect, message->placement);
  if (channel_.IsBannerShown()) {
    // The two limits meet at 9:16 (172.8 for 1080 x 1920); on wider screens the height decides, so
    // 1920 x 1080 gets 97.2.
    const float bannerHeight = std::min(width * 0.16f, height * 0.09f);
    painter.FillRoundedRect({0, 0, width, bannerHeight}, kBanner, 0);
    DrawAdInArea(painter, {bannerHeight * 0.08f, bannerHeight * 0.08f, width - bannerHeight * 0.16f, bannerHeight * 0.84f},
                 "banner");
  }
  const auto ad = channel_.CurrentAd();
  if (ad) DrawFullScreenAd(painter, *ad);
}

// A video ad as the channel's SDK shows one on a phone: the video over the whole screen, the
// "广告" mark, the countdown, the close button once the ad may be closed, and the advertiser's
// card with its call to action at the bottom. A rewarded video says when the reward is earned.
void AdOverlay::DrawFullScreenAd(engine::OverlayPainter& painter, const channel::DesktopChannel::SimulatedAd& ad) const {
  using Align = engine::OverlayPainter::Align;
  const float width = static_cast<float>(engine::Screen::Width()), height = static_cast<float>(engine::Screen::Height());
  const Layout layout = LayoutFor(width, height);
  const Rect& frame = layout.card;
  const float unit = frame.width / 100.0f;
  const channel::AdPlacementSettings& content = channel_.Settings().Ad(ad.placement);
  const bool rewarded = ad.kind == channel::AdKind::Rewarded;

  // Black over the whole screen hides what was drawn before and stays visible beside the frame on
  // wide screens.
  painter.FillRoundedRect({0, 0, width, height}, Color::Hex(0x000000), 0);
  constexpr int kBands = 24;
  for (int band = 0; band < kBands; ++band) {
    // Dividing by kBands - 1 lets the top band reach kVideoTop exactly. Each band is one pixel
    // taller than its share, so rounding leaves no gaps.
    const float t = static_cast<float>(band) / (kBands - 1);
    painter.FillRoundedRect({frame.x, height * band / kBands, frame.width, height / kBands + 1},
                            Mix(kVideoBottom, kVideoTop, t), 0);
  }
  // The video: fruit drifting up behind the advertised game's title.
  const float clock = VideoClock();
  for (int i = 0; i < 10; ++i) {
    const float size = unit * (9 + (i * 7) % 8);
    // Each fruit climbs 6 to 9 units a second from its own starting height. The remainder wraps at
    // the screen height plus two sizes, and taking one size off makes the fruit enter from wholly
    // below and leave wholly above, so the jump back is out of sight.
    const float rise = std::fmod(clock * unit * (6 + i % 4) + i * height * 0.17f, height + size * 2) - size;
    const float sway = std::sin(clock * 1.3f + i * 2.1f) * unit * 4;
    const float x = frame.x + (i * 37 % 100) / 100.0f * (frame.width - size) + sway;
    painter.FillRoundedRect({x, rise, size, size}, kFruit[i % std::size(kFruit)], size * 0.5f);
  }
  const Rect logo{frame.x + unit * 12, height * 0.5f, frame.width - unit * 24, unit * 34};
  painter.FillRoundedRect({logo.x, logo.y - unit * 1.5f, logo.width, logo.height}, Color::Hex(0x000000, 0.18f), unit * 8);
  painter.FillRoundedRect(logo, kCard, unit * 8);
  painter.DrawText(content.title, {logo.x, logo.y + logo.height * 0.45f, logo.width, logo.height * 0.4f}, unit * 10,
                   kInk, Align::Center);
  painter.DrawText(content.desc, {logo.x, logo.y + logo.height * 0.12f, logo.width, logo.height * 0.3f}, unit * 5.5f,
                   kSoftInk, Align::Center);

  // The margin must match the one in LayoutFor, or the mark and countdown drift out of line with
  // the close button.
  const float top = height - unit * 5;
  const Rect mark{frame.x + unit * 4, top - unit * 7, unit * 12, unit * 7};
  painter.FillRoundedRect(mark, kControl, unit * 3.5f);
  painter.DrawText("广告", mark, unit * 4.2f, Color::White(), Align::Center);

  // Rounded up, so 0.3 seconds still reads 1 and the countdown goes only when the time has run
  // out.
  const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
  if (seconds > 0) {
    const std::string countdown =
        rewarded ? std::to_string(seconds) + " 秒后可领取奖励" : std::to_string(seconds) + " 秒";
    const float pillWidth = unit * (rewarded ? 44 : 16);
    // The pill is anchored at its right end, which makes way for the close button once that shows.
    const float right = ad.canClose ? layout.close.x - unit * 2 : frame.x + frame.width - unit * 4;
    const Rect pill{right - pillWidth, top - unit * 8.5f, pillWidth, unit * 7};
    painter.FillRoundedRect(pill, kControl, unit * 3.5f);
    painter.DrawText(countdown, pill, unit * 4.2f, Color::White(), Align::Center);
  }
  if (ad.canClose) {
    painter.FillRoundedRect(layout.close, kControl, layout.close.height * 0.5f);
    painter.DrawText("×", layout.close, layout.close.height * 0.7f, Color::White(), Align::Center);
  }

  // The advertiser's card.
  const Rect card{frame.x + unit * 4, height * 0.04f, frame.width - unit * 8, height * 0.16f};
  painter.FillRoundedRect(card, Color::White(), unit * 5);
  const float iconSize = card.height - unit * 8;
  const Rect icon{card.x + unit * 4, card.y + unit * 4, iconSize, iconSize};
  DrawIcon(painter, icon, content.title);
  // Only painted: ControlAt knows no such control, so a touch here is taken without effect.
  const Rect button{card.x + card.width - unit * 26, card.y + card.height * 0.5f - unit * 5.5f, unit * 22, unit * 11};
  painter.FillRoundedRect(button, kCallToAction, unit * 5.5f);
  painter.DrawText(content.button, button, unit * 5, Color::White(), Align::Center);
  const float textX = icon.x + icon.width + unit * 4;
  const float textWidth = button.x - textX - unit * 2;
  painter.DrawText(content.title, {textX, card.y + card.height * 0.52f, textWidth, card.height * 0.3f}, unit * 5.5f, kInk,
                   Align::Left);
  const bool earned = rewarded && ad.secondsLeft <= 0;
  painter.DrawText(earned ? "奖励已获得" : content.desc,
                   {textX, card.y + card.height * 0.18f, textWidth, card.height * 0.3f}, unit * 4.2f,
                   earned ? kReward : kSoftInk, Align::Left);

  if (ad.canWatchAgain) {
    painter.FillRoundedRect(layout.watchAgain, kReward, layout.watchAgain.height * 0.5f);
    painter.DrawText("再看一个视频", layout.watchAgain, layout.watchAgain.height * 0.42f, Color::White(), Align::Center);
  }
}

}  // namespace app
