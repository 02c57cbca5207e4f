// content/pages/pages.json: the channel's built-in pages, and their lines on the sheet.
#include "app/ChannelPageText.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>

namespace {

std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto pages = app::ReadChannelPages(fuzz::Text(data, size), error);
  for (const auto& [key, page] : pages) {
    fuzz::Expect(page.paragraphs.size() <= 64 && page.englishParagraphs.size() <= 64, "more paragraphs than the bound");
    for (const std::string& paragraph : page.paragraphs) {
      // The lines hold the paragraph, in order, less the spaces dropped at breaks.
      const float width = 1.0f + static_cast<float>(paragraph.size() % 23);
      std::string joined;
      for (const std::string& line : app::WrapText(paragraph, width)) {
        fuzz::Expect(!line.empty(), "an empty line");
        joined += line;
      }
      fuzz::Expect(WithoutSpaces(joined) == WithoutSpaces(paragraph), "the lines lost or changed the text");
    }
  }
  return 0;
}
