#include "app/ChannelPageView.h"

#include "content/ContentLocation.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/JsonDocument.h"
#include "game/core/Localization.h"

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

namespace {

// A title and its paragraphs; false when the entry has no title or too many paragraphs.
bool ReadText(const nlohmann::json& entry, std::string& title, std::vector<std::string>& paragraphs) {
  const auto titleField = entry.is_object() ? entry.find("title") : entry.end();
  const auto paragraphsField = entry.is_object() ? entry.find("paragraphs") : entry.end();
  if (titleField == entry.end() || !titleField->is_string() || paragraphsField == entry.end() ||
      !paragraphsField->is_array() || paragraphsField->size() > kMaxParagraphs) {
    return false;
  }
  title = titleField->get<std::string>();
  for (const auto& paragraph : *paragraphsField) {
    if (paragraph.is_string()) paragraphs.push_back(paragraph.get<std::string>());
  }
  return true;
}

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
    ChannelPage page;
    if (!ReadText(entry, page.title, page.paragraphs)) {
      faults << "page \"" << key << "\" needs a title and at most " << kMaxParagraphs << " paragraphs; ";
      continue;
    }
    if (entry.contains("english") && !ReadText(entry["english"], page.englishTitle, page.englishParagraphs)) {
      faults << "page \"" << key << "\" has an English version without a title or with too many paragraphs; ";
      page.englishTitle.clear();
      page.englishParagraphs.clear();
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
  // Where the line may break inside a run of Latin words: just after its last space.
  std::size_t wordBreak = std::string::npos;
  float usedAtBreak = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [point, length] = CodePointAt(text, at);
    const float ems = EmsOf(point);
    if (!line.empty() && used + ems > width && !ClosesPhrase(point)) {
      if (point < 0x2E80 && point != ' ' && wordBreak != std::string::npos) {
        // Carry the word being written over to the next line whole.
        lines.push_back(line.substr(0, wordBreak));
        line.erase(0, wordBreak);
        used -= usedAtBreak;
      } else {
        lines.push_back(std::move(line));
        line.clear();
        used = 0;
      }
      wordBreak = std::string::npos;
      if (point == ' ') {  // a space at a break is dropped
        at += length;
        continue;
      }
    }
    line.append(text, at, length);
    used += ems;
    at += length;
    if (point == ' ') {
      wordBreak = line.size();
      usedAtBreak = used;
    } else if (point >= 0x2E80) {
      wordBreak = std::string::npos;
    }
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
  for (; fontSize > u * 3.0f; fontSize -= u * 0.2f) {
    wrapped.clear();
    float height = 0;
    for (const std::string& paragraph : paragraphs) {
      wrapped.push_back(WrapText(paragraph, (layout.sheet.width - margin * 2) / fontSize));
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
  if (!pressed_) return false;
  pressed_ = false;
  if (pressedOnClose_ && layout.close.Contains(screenPoint)) channel_.ClosePage();
  pressedOnClose_ = false;
  return true;
}

}  // namespace app
