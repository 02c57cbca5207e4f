// The game speaks Chinese and English: every text a player can meet has its English, the choice
// is made in the settings and kept in the save, and --lang wins over the save for one run.
#include "content/strings/EnglishWords.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "tests/scenario/BootedGameTest.h"

#include <set>
#include <sstream>

namespace {

using game::Language;
using game::Localization;

class Languages : public testing_support::BootedGameTest {
 protected:
  // Every text of the game's objects, shown or not, that has no English.
  std::string TextsWithoutEnglish() {
    std::set<std::string> missing;
    for (const engine::Text* text : world().FindObjectsOfType<engine::Text>(true)) {
      if (!Localization::HasEnglish(text->GetText())) missing.insert(text->GetText());
    }
    std::ostringstream out;
    for (const std::string& text : missing) out << "  \"" << text << "\": \"\",\n";
    return out.str();
  }
};

TEST_F(Languages, EveryTextOfTheScreensAndTheFirstBoxHasItsEnglish) {
  EXPECT_EQ(TextsWithoutEnglish(), "") << "at start";
  PlayBox();
  EXPECT_EQ(TextsWithoutEnglish(), "") << "after the first box";
}

TEST_F(Languages, TheSettingsSwitchChangesWhatIsDrawnAndTheNextStartKeepsIt) {
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName); }, 600));
  world().StepSeconds(1.0);
  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsButtonName, world()));
  world().StepSeconds(0.5);
  ASSERT_EQ(Localization::Current(), Language::Chinese);
  ASSERT_TRUE(engine::UIClick::Tap(content::kLanguageButtonName, world()));
  world().Step();
  EXPECT_EQ(Localization::Current(), Language::English);
  EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::kLanguageKey), "en");
  engine::GameObject* button = world().FindGameObject(content::kLanguageButtonName);
  ASSERT_NE(button, nullptr);
  const engine::Text* caption = button->GetComponentInChildren<engine::Text>(true);
  EXPECT_EQ(caption->GetText(), "语言 : 英文") << "the game's own words stay Chinese";
  EXPECT_EQ(engine::Text::Translate(caption->GetText()), "Language: English");

  Localization::Choose(Language::Chinese);  // as a fresh process would start...
  engine::PlayerPrefs::SetString(Localization::kLanguageKey, "en");
  Localization::Start();  // ...it reads the saved choice
  EXPECT_EQ(Localization::Current(), Language::English);
}

// Every day scene brings its own levels (special, stacked, customisation, themed) and their texts.
class LanguagesOnEveryDay : public Languages, public ::testing::WithParamInterface<int> {
 protected:
  void PrepareSave() override {
    engine::PlayerPrefs::SetInt("DayNumber", GetParam());
    engine::PlayerPrefs::SetInt("SceneIndex", GetParam());
  }
};

TEST_P(LanguagesOnEveryDay, EveryTextOfTheDaysScenesHasItsEnglish) {
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName); }, 900));
  EXPECT_EQ(TextsWithoutEnglish(), "");
}

INSTANTIATE_TEST_SUITE_P(Days, LanguagesOnEveryDay, ::testing::Range(1, 12));

}  // namespace
