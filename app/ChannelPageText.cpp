/*
 * Turns the JSON text of the pages into ChannelPage records and breaks paragraphs into lines.
 * Reading is tolerant: a bad entry adds to the error text while the other pages still load.
 * WrapText walks UTF-8 one code point at a time, adds up estimated widths in ems, and remembers
 * the last space so that a word can move down whole.
 */
#include "app/ChannelPageText.h"

#include "engine/resources/JsonDocument.h"

#include <sstream>

namespace app {
namespace {

constexpr std::size_t kMaxParagraphs = 64;

// The code point starting at `at` and its length in bytes; a broken sequence counts as one byte.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's top bits give the length: 0 means one byte, 110 two, 1110 three, 11110 four.
  // Anything else, such as a stray continuation byte, is taken alone.
  const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
  if (length == 1 || at + length > text.size()) return {lead, 1};
  // The mask drops the length bits and each later byte adds six more. For E9 A1 B5 the lead leaves
  // 9, then 0x21 and 0x35 follow, giving U+9875.
  char32_t point = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return {point, length};
}

bool ClosesPhrase(char32_t point) {
  constexpr std::u32string_view kClosing = U"，。、；：！？）」』》,.;:!?)";
  return kClosing.find(point) != std::u32string_view::npos;
}

float EmsOf(char32_t point) { return point >= 0x2E80 ? 1.0f : 0.55f; }

// A title and its paragraphs; false when the entry has no title or too many paragraphs.
bool ReadText(const nlohmann::json& entry, std::string& title, std::vector<std::string>& paragraphs) {
  // An entry that is not an object gets end() for both fields and fails the test below without
  // being searched.
  const auto titleField = entry.is_object() ? entry.find("title") : entry.end();
  const auto paragraphsField = entry.is_object() ? entry.find("paragraphs") : entry.end();
  if (titleField == entry.end() || !titleField->is_string() || paragraphsField == entry.end() ||
      !paragraphsField->is_array() || paragraphsField->size() > kMaxParagraphs) {
    return false;
  }
  title = titleField->get<std::string>();
  for (const auto& paragraph : *paragraphsField) {
    // Paragraphs that are not strings are skipped, though they count towards the limit.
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
    // English is optional: when it is faulty the page is still kept, with its English left empty.
    if (entry.contains("english") && !ReadText(entry["english"], page.englishTitle, page.englishParagraphs)) {
      faults << "page \"" << key << "\" has an English version without a title or with too many paragraphs; ";
      page.englishTitle.clear();
      page.englishParagraphs.clear();
    }
    pages.emplace(key, std::move(page));
  }
  // Pages and an error can come back together; the error is empty only when no entry had a fault.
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
    // An empty line takes any character, however wide, so the loop always advances. Closing
    // punctuation may run past the width rather than start a line.
    if (!line.empty() && used + ems > width && !ClosesPhrase(point)) {
      if (point < 0x2E80 && point != ' ' && wordBreak != std::string::npos) {
        // Carry the word being written over to the next line whole.
        lines.push_back(line.substr(0, wordBreak));
        // At width 5, "good morning" overflows at the "i": "good " is pushed, "morn" stays as the
        // new line, and used falls from 4.95 to 2.2.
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
      // Forget the earlier space, or a later overflow in Latin text would pull these wide
      // characters down with the word.
      wordBreak = std::string::npos;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace app
