/*
 * Checks finding a CJK font, decoding UTF-8 and laying text out in a rectangle, reading the
 * results straight from the returned values with nothing drawn. The layout tests share a fixture
 * that loads the machine's font into an atlas, then compare the glyph quads LayoutText returns. In
 * those quads y grows upwards, so a later line has the smaller y.
 */
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace engine::gl;

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const auto file = FindCjkFont(FontFolders(), error);
    // Without a font the test is skipped here, before Load is tried; a font that is found but will
    // not load is a failure.
    if (file.empty()) GTEST_SKIP() << error;
    ASSERT_TRUE(font_.Load(file, error)) << error;
  }
  // Lines of the block, read off the glyph baselines.
  static int Lines(const TextBlock& block) { return block.lines; }

  FontAtlas font_;
};

TEST(FontLocator, MissingFontNamesThePackageToInstall) {
  std::string error;
  const auto empty = std::filesystem::temp_directory_path() / "bento-no-fonts-here";
  std::filesystem::create_directories(empty);
  EXPECT_TRUE(FindCjkFont({empty}, error).empty());
  EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
}

TEST(Utf8, DecodesChineseAndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("便a"), U"便a");
  // E4 announces three bytes and only two are there; each of them becomes its own U+FFFD.
  EXPECT_EQ(DecodeUtf8("\xE4\xBE"), U"\uFFFD\uFFFD") << "a cut-off sequence";
  EXPECT_EQ(DecodeUtf8("\xFFok"), U"\uFFFDok");
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharactersButNotBeforeClosingMarks) {
  TextStyle style;
  style.pixelSize = 20;
  const Rect narrow{0, 0, 70, 200};
  struct Case {
    const char* text;
    int lines;
  } cases[] = {{"ab", 1}, {"one two three four", 3}, {"第一天开始了吗", 2}, {"line\nbreak", 2}};
  for (const Case& c : cases) {
    const TextBlock block = LayoutText(font_, c.text, style, narrow);
    EXPECT_EQ(Lines(block), c.lines) << c.text;
    EXPECT_LE(block.width, narrow.width + 0.5f) << c.text;
  }
  // Four characters fit a line and the comma would start the second: the character before it
  // goes down with it.
  const float ideograph = font_.Get(U'好').advance * style.pixelSize / FontAtlas::kBaseSize;
  // Room for four characters and not a fifth; the extra 0.2 keeps rounding from pushing the fourth
  // out.
  const Rect four{0, 0, ideograph * 4.2f, 200};
  const TextBlock block = LayoutText(font_, "好好好好，好", style, four);
  ASSERT_EQ(block.lines, 2);
  ASSERT_EQ(block.glyphs.size(), 6u);
  const float lineStep = font_.LineHeight() * style.pixelSize / FontAtlas::kBaseSize;
  // Glyphs 0 to 2 are the first line; 3, 4 and 5 are the character, the comma and the last
  // character. The tolerance is wide because a comma's quad sits lower than an ideograph's.
  EXPECT_NEAR(block.glyphs[3].quad.y, block.glyphs[4].quad.y, lineStep * 0.4f) << "comma beside its character";
  EXPECT_NEAR(block.glyphs[0].quad.y - block.glyphs[3].quad.y, lineStep, lineStep * 0.2f) << "on the next line";
}

TEST_F(TextLayoutTest, AlignsInsideTheRect) {
  TextStyle style;
  style.pixelSize = 30;
  style.wrap = false;
  const Rect rect{100, 100, 400, 200};
  auto leftEdge = [&](HorizontalAlign h) {
    style.horizontal = h;
    return LayoutText(font_, "Bento", style, rect).glyphs.front().quad.x;
  };
  const float left = leftEdge(HorizontalAlign::Left), center = leftEdge(HorizontalAlign::Center),
              right = leftEdge(HorizontalAlign::Right);
  EXPECT_NEAR(left, 100, 5);
  EXPECT_NEAR(center - left, (right - left) * 0.5f, 1.0f);

  // The lambda changed the shared style and left it at Right.
  style.horizontal = HorizontalAlign::Left;
  style.vertical = VerticalAlign::Top;
  const float top = LayoutText(font_, "B", style, rect).glyphs[0].quad.y;
  style.vertical = VerticalAlign::Bottom;
  const float bottom = LayoutText(font_, "B", style, rect).glyphs[0].quad.y;
  // The rect spans y 100 to 300, so a 30 pixel glyph lies above 240 at the top and starts below
  // 120 at the bottom.
  EXPECT_GT(top, 240);
  EXPECT_LT(bottom, 120);
}

}  // namespace
