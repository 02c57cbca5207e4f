#pragma once
// The texts of the channel's built-in pages (content/pages/pages.json) and how they break into
// lines on a sheet.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ChannelPage {
  std::string title;
  std::vector<std::string> paragraphs;
  std::string englishTitle;  // empty when the page has no English
  std::vector<std::string> englishParagraphs;
};

// The pages of a pages.json text, by key; a malformed text or entry is reported and left out.
std::map<std::string, ChannelPage> ReadChannelPages(std::string_view json, std::string& error);
// A paragraph broken into lines of at most `width` ems: CJK characters are one em wide, others
// about half. Chinese breaks between characters, Latin text between words (a word longer than a
// line is cut), and closing punctuation never starts a line.
std::vector<std::string> WrapText(const std::string& text, float width);

}  // namespace app
