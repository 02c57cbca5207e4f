/*
 * Checks how page text is wrapped into lines and how the JSON file of channel pages is read. The
 * wrapping and malformed-page tests use literal input, while the last test reads the real content
 * folder and so also guards the shipped data.
 */
#include "app/ChannelPageText.h"

#include "content/ContentLocation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(ChannelPageText, LinesBreakBetweenCharactersOrWordsAndKeepClosingPunctuationOnTheLineBefore) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // Widths are measured in full-width characters. At 2.2, "ab一" takes about 0.5 + 0.5 + 1 = 2 and
  // fits; another character would bring it to about 3 and goes to the next line.
  const Case cases[] = {
      {"", 4, {}},
      {"一二三四五六", 4, {"一二三四", "五六"}},
      {"一二三四，五六", 4, {"一二三四，", "五六"}},  // the comma never starts a line
      {"ab一二", 2.2f, {"ab一", "二"}},               // Latin letters are about half as wide
      {"一二", 0.5f, {"一", "二"}},                   // narrower than one character: one per line
      {"keep words whole", 6, {"keep words", "whole"}},  // the space at the break goes
      {"a verylongword", 3, {"a ", "veryl", "ongwo", "rd"}},  // a word longer than a line is cut
  };
  for (const Case& c : cases) EXPECT_EQ(app::WrapText(c.text, c.width), c.lines) << c.text;
}

TEST(ChannelPageText, MalformedPagesAreReportedAndTheGoodOnesKept) {
  std::string error;
  // Page a loses just its numeric paragraph, while b (numeric title) and c (an array) are dropped
  // whole and named in the error.
  const auto pages = app::ReadChannelPages(
      R"({"a": {"title": "甲", "paragraphs": ["一", 2, "三"]}, "b": {"title": 3}, "c": []})", error);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages.at("a").paragraphs, (std::vector<std::string>{"一", "三"}));
  EXPECT_NE(error.find("\"b\""), std::string::npos);
  EXPECT_NE(error.find("\"c\""), std::string::npos);

  EXPECT_TRUE(app::ReadChannelPages("{not json", error).empty());
  EXPECT_FALSE(error.empty());
}

TEST(ChannelPageText, TheShippedPagesHoldBothBuiltInPages) {
  // If the file cannot be opened the text stays empty, and the lookups below then fail the test.
  std::ifstream in(content::ContentDirectory() / "pages" / "pages.json");
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const auto pages = app::ReadChannelPages(text.str(), error);
  EXPECT_EQ(error, "");
  for (const char* key : {"privacyPolicy", "userAgreement"}) {
    ASSERT_TRUE(pages.count(key)) << key;
    EXPECT_FALSE(pages.at(key).title.empty());
    EXPECT_GE(pages.at(key).paragraphs.size(), 3u);
    EXPECT_FALSE(pages.at(key).englishTitle.empty());
    // Both languages must have the same number of paragraphs, so an edit to one needs its
    // counterpart in the other.
    EXPECT_EQ(pages.at(key).englishParagraphs.size(), pages.at(key).paragraphs.size());
  }
}

}  // namespace
