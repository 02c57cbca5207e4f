#include "app/ChannelPageView.h"

#include "content/ContentLocation.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/JsonDocument.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace app {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kShade = Color::Hex(0x000000, 0.55f);
constexpr Color kSheet = Color::Hex(0xFFFFFF);
constexpr Color kBar = Color::Hex(0xF4EFEA);
constexpr Color kInk = Color::Hex(0x3A2A22);
constexpr Color kClose = Color::Hex(0x6E5F58);
constexpr std::size_t kMaxParagraphs = 64;

// The code point starting at `at` and its length in bytes; a broken sequence counts as one byte.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
  if (length == 1 || at + length > text.size()) return {lead, 1};
  char32_t point = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return {point, length};
}

bool ClosesPhrase(char32_t point) {
  constexpr std::u32string_view kClosing = U"，。、；：！？）」』》,.;:!?)";
  return kClosing.find(point) != std::u32string_view::npos;
}

float EmsOf(char32_t point) { return point >= 0x2E80 ? 1.0f : 0.55f; }

}  // namespace

std::map<std::string, ChannelPage> ReadChannelPages(std::string_view json, std::string& error) {
  std::map<std::string, ChannelPage> pages;
  const engine::JsonDocument document = engine::ParseJsonDocument(json);
  if (!document.Ok() || !document.value.is_object()) {
    error = document.Ok() ? "not an object of pages" : document.error;
    return pages;
  }
  std::ostringstream faults;
  for (const auto& [key, entry] : document.value.items()) {
    const auto title = entry.is_object() ? entry.find("title") : entry.end();
    const auto paragraphs = entry.is_object() ? entry.find("paragraphs") : entry.end();
    if (title == entry.end() || !title->is_string() || paragraphs == entry.end() || !paragraphs->is_array() ||
        paragraphs->size() > kMaxParagraphs) {
      faults << "page \"" << key << "\" needs a title and at most " << kMaxParagraphs << " paragraphs; ";
      continue;
    }
    ChannelPage page{title->get<std::string>(), {}};
    for (const auto& paragraph : *paragraphs) {
      if (paragraph.is_string()) page.paragraphs.push_back(paragraph.get<std::string>());
    }
    pages.emplace(key, std::move(page));
  }
  error = faults.str();
  return pages;
}

std::vector<std::string> WrapText(const std::string& text, float width) {
  std::vector<std::string> lines;
  std::string line;
  float used = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [point, length] = CodePointAt(text, at);
    const float ems = EmsOf(point);
    if (!line.empty() && used + ems > width && !ClosesPhrase(point)) {
      lines.push_back(std::move(line));
      line.clear();
      used = 0;
    }
    line.append(text, at, length);
    used += ems;
    at += length;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

ChannelPageView::Layout ChannelPageView::LayoutFor(float screenWidth, float screenHeight) {
  Layout layout;
  const float width = std::min(screenWidth, screenHeight * 0.5625f);
  layout.unit = width / 100.0f;
  layout.sheet = {(screenWidth - width) * 0.5f, 0, width, screenHeight};
  const float u = layout.unit;
  layout.close = {layout.sheet.x + width - u * 20, screenHeight - u * 13, u * 17, u * 10};
  return layout;
}

const ChannelPage& ChannelPageView::PageFor(const std::string& key) {
  if (!loaded_) {
    loaded_ = true;
    const auto file = content::ContentDirectory() / "pages" / "pages.json";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    pages_ = ReadChannelPages(text.str(), error);
    if (!in || !error.empty()) engine::Log::Warning("channel pages ({}): {}", file.string(), in ? error : "cannot be read");
  }
  static const ChannelPage kMissing{"", {"页面暂时无法打开，请稍后再试。"}};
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

  painter.FillRoundedRect({0, 0, width, height}, kShade, 0);
  painter.FillRoundedRect(layout.sheet, kSheet, 0);
  const Rect bar{layout.sheet.x, height - u * 16, layout.sheet.width, u * 16};
  painter.FillRoundedRect(bar, kBar, 0);
  painter.DrawText(page.title, {bar.x, bar.y, bar.width, bar.height - u * 3}, u * 6, kInk, Align::Center);
  painter.FillRoundedRect(layout.close, kClose, layout.close.height * 0.5f);
  painter.DrawText("关闭", layout.close, u * 4.6f, Color::White(), Align::Center);

  const float fontSize = u * 4.4f, lineHeight = u * 7.0f, margin = u * 7;
  float y = bar.y - u * 6;
  for (const std::string& paragraph : page.paragraphs) {
    for (const std::string& line : WrapText(paragraph, (layout.sheet.width - margin * 2) / fontSize)) {
      y -= lineHeight;
      if (y < u * 2) return;  // what does not fit stays off the sheet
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
  if (!pressed_) return false;
  pressed_ = false;
  if (pressedOnClose_ && layout.close.Contains(screenPoint)) channel_.ClosePage();
  pressedOnClose_ = false;
  return true;
}

}  // namespace app
