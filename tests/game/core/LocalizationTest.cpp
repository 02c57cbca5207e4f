/*
 * Checks how Chinese game text is turned into English when drawn, how the language is picked at
 * start, and how the word table is read. The fixture installs a small table in place of the full
 * one, and the translation test goes through engine::Text::Translate, the path used for drawing.
 * Start takes the command-line choice first, then the saved one, then the system locale. The
 * locale rule and the table reader are plain functions, tested without the fixture.
 */
#include "game/core/Localization.h"

#include "content/strings/EnglishWords.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"

namespace {

using game::Language;
using game::Localization;

class LocalizationTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Keys with {0} or {1} are patterns: the numbers found in the Chinese text are put at the same
    // marks in the English, which may stand elsewhere, as in "8.88元" becoming "¥8.88".
    Localization::UseTable({{"开始", "Play"}, {"关卡 {0}", "Level {0}"}, {"{0}元", "¥{0}"}, {"第{0}天，{1}盒", "Day {0}, box {1}"}});
  }
};

TEST_F(LocalizationTest, EnglishComesFromTheTableExactlyOrByItsNumbersPattern) {
  Localization::Choose(Language::English);
  struct Case {
    std::string chinese, shown;
  };
  const Case cases[] = {
      {"开始", "Play"},
      {"关卡 12", "Level 12"},
      {"8.88元", "¥8.88"},
      {"第3天，2盒", "Day 3, box 2"},
      {"没有的字", "没有的字"},  // missing: Chinese rather than nothing
      {"98", "98"},              // no words at all
      {"×", "×"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Text::Translate(c.chinese), c.shown) << c.chinese;
  // The game's own text is untouched; only what is drawn changes.
  Localization::Choose(Language::Chinese);
  EXPECT_EQ(engine::Text::Translate("关卡 12"), "关卡 12");
}

TEST_F(LocalizationTest, TheCommandLineWinsOverTheSaveWhichWinsOverTheLocale) {
  Localization::Choose(Language::English);  // saved
  Localization::Start();
  EXPECT_EQ(Localization::Current(), Language::English);
  // The override is static, so it stays in force until it is reset below; only then does Start
  // look at the saved value again.
  Localization::commandLineChoice = Language::Chinese;
  Localization::Start();
  EXPECT_EQ(Localization::Current(), Language::Chinese);
  EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::kLanguageKey), "en") << "--lang is for one run";

  engine::PlayerPrefs::SetString(Localization::kLanguageKey, "klingon");
  Localization::commandLineChoice.reset();
  Localization::Start();  // a damaged choice falls back to the locale, with a warning
  // The expected value is worked out from the same environment variables, so the test holds
  // whatever locale the machine has.
  EXPECT_EQ(Localization::Current(),
            game::LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

TEST(LanguageFromLocale, ChineseUnlessTheSystemAsksForAnotherLanguage) {
  struct Case {
    const char *all, *messages, *lang;
    Language expected;
  };
  // An empty variable counts as unset, and the C and POSIX locales name no language, so these rows
  // all give Chinese.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::Chinese},
      {"", "", "C.UTF-8", Language::Chinese},
      {nullptr, nullptr, "POSIX", Language::Chinese},
      {nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
      {nullptr, nullptr, "en_GB.UTF-8", Language::English},
      {nullptr, "de_DE.UTF-8", "zh_CN.UTF-8", Language::English},  // LC_MESSAGES before LANG
      {"zh_TW.UTF-8", "en_US.UTF-8", nullptr, Language::Chinese},  // LC_ALL first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::LanguageFromLocale(c.all, c.messages, c.lang), c.expected) << (c.lang ? c.lang : "-");
  }
}

TEST(EnglishWords, ABadTableOrEntryIsReportedAndTheRestKept) {
  std::vector<std::string> errors;
  // The number 3 is not a string and "" is an empty translation: two errors, and one word kept.
  const auto words = content::ReadEnglishWords(R"({"开始": "Play", "设置": 3, "好的": ""})", errors);
  EXPECT_EQ(words.size(), 1u);
  EXPECT_EQ(errors.size(), 2u);
  errors.clear();
  // A table that is not an object gives one error for the whole text, not one for each element.
  EXPECT_TRUE(content::ReadEnglishWords("[1, 2]", errors).empty());
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
