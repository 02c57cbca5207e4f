/*
 * Paints one built-in page over the game and handles its close button. Draw asks the channel which
 * page is up, takes its text from a map filled from disk at first need, and paints from back to
 * front. OnPointer closes the page through the channel, so the next Draw finds nothing to paint.
 * Both derive the layout from the current screen size, which keeps the drawn button and its touch
 * area the same.
 */
#include "app/ChannelPageView.h"

#include "content/ContentLocation.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "game/core/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kShade = Color::Hex(0x000000, 0.55f);
constexpr Color kSheet = Color::Hex(0xFFFFFF);
constexpr Color kBar = Color::Hex(0xF4EFEA);
constexpr Color kInk = Color::Hex(0x3A2A22);
constexpr Color kClose = Color::Hex(0x6E5F58);

}  // namespace

ChannelPageView::Layout ChannelPageView::LayoutFor(float screenWidth, float screenHeight) {
  Layout layout;
  // At most 9:16, centred: a 1920x1080 screen gives a sheet 607.5 wide starting at x = 656.25,
  // with a unit of 6.075. A narrower screen is filled from side to side.
  const float width = std::min(screenWidth, screenHeight * 0.5625f);
  layout.unit = width / 100.0f;
  layout.sheet = {(screenWidth - width) * 0.5f, 0, width, screenHeight};
  const float u = layout.unit;
  // y grows upwards, so the button spans 13 to 3 units below the top edge, within the 16-unit bar
  // that Draw paints.
  layout.close = {layout.sheet.x + width - u * 20, screenHeight - u * 13, u * 17, u * 10};
  return layout;
}

const ChannelPage& ChannelPageView::PageFor(const std::string& key) {
  if (!loaded_) {
    // Set before reading, so a missing or broken file is tried and reported once, not on every
    // frame.
    loaded_ = true;
    const auto file = content::ContentDirectory() / "pages" / "pages.json";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    pages_ = ReadChannelPages(text.str(), error);
    if (!in || !error.empty()) engine::Log::Warning("channel pages ({}): {}", file.string(), in ? error : "cannot be read");
  }
  // Static because a reference to it is returned.
  static const ChannelPage kMissing{"", {"页面暂时无法打开，请稍后再试。"}, "", {"This page cannot open right now."}};
  const auto found = pages_.find(key);
  return found == pages_.end() ? kMissing : found->second;
}

void ChannelPageView::Draw(engine::OverlayPainter& painter) {
  const auto& key = channel_.ShownPage();
  if (!key) return;
  using Align = engine::OverlayPainter::Align;
  const float width = static_cast<float>(engine::Screen::Width()), height = static_cast<float>(engine::Screen::Height());
  const Layout layout = LayoutFor(width, height);
  const float u = layout.unit;
  const ChannelPage& page = PageFor(*key);
  // A page without an English title falls back to its main text.
  const bool english = game::Localization::Current() == game::Language::English && !page.englishTitle.empty();
  const std::string& title = english ? page.englishTitle : page.title;
  const std::vector<std::string>& paragraphs = english ? page.englishParagraphs : page.paragraphs;

  painter.FillRoundedRect({0, 0, width, height}, kShade, 0);
  painter.FillRoundedRect(layout.sheet, kSheet, 0);
  const Rect bar{layout.sheet.x, height - u * 16, layout.sheet.width, u * 16};
  painter.FillRoundedRect(bar, kBar, 0);
  painter.DrawText(title, {bar.x, bar.y, bar.width, bar.height - u * 3}, u * 6, kInk, Align::Center);
  painter.FillRoundedRect(layout.close, kClose, layout.close.height * 0.5f);
  painter.DrawText("关闭", layout.close, u * 4.6f, Color::White(), Align::Center);

  // The largest type, down to a floor, at which the whole page fits under its bar.
  const float margin = u * 7, top = bar.y - u * 6, bottom = u * 2;
  float fontSize = u * 4.4f;
  std::vector<std::vector<std::string>> wrapped;
  // The sheet is 100 units wide with margins of 7, so a line holds 86 / 4.4, about 19.5 ems, at
  // the largest size. Each smaller size needs a fresh wrap. If none fits, fontSize ends a step
  // below the size last wrapped for, and the lines still fit the width.
  for (; fontSize > u * 3.0f; fontSize -= u * 0.2f) {
    wrapped.clear();
    float height = 0;
    for (const std::string& paragraph : paragraphs) {
      wrapped.push_back(WrapText(paragraph, (layout.sheet.width - margin * 2) / fontSize));
      // The half line is the gap after a paragraph and must match the step taken when drawing.
      // Three lines at 4.4 units need 3.5 * 4.4 * 1.6 = 24.64 units.
      height += (static_cast<float>(wrapped.back().size()) + 0.5f) * fontSize * 1.6f;
    }
    if (height <= top - bottom) break;
  }
  const float lineHeight = fontSize * 1.6f;
  float y = top;
  for (const std::vector<std::string>& lines : wrapped) {
    for (const std::string& line : lines) {
      y -= lineHeight;
      if (y < bottom) return;  // what does not fit even in the smallest type stays off the sheet
      painter.DrawText(line, {layout.sheet.x + margin, y, layout.sheet.width - margin * 2, lineHeight}, fontSize, kInk,
                       Align::Left);
    }
    y -= lineHeight * 0.5f;
  }
}

bool ChannelPageView::OnPointer(engine::Vector2 screenPoint, bool pressed) {
  const Layout layout = LayoutFor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  if (pressed) {
    if (!channel_.ShownPage()) return false;
    pressed_ = true;
    pressedOnClose_ = layout.close.Contains(screenPoint);
    return true;
  }
  // Only a release whose press was taken is swallowed, even if the page has gone meanwhile; others
  // pass through.
  if (!pressed_) return false;
  pressed_ = false;
  // Both ends of the touch must lie on the button, so sliding off it cancels the close.
  if (pressedOnClose_ && layout.close.Contains(screenPoint)) channel_.ClosePage();
  pressedOnClose_ = false;
  return true;
}

}  // namespace app
