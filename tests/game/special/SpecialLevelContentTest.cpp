// The special levels as shipped and as an author might get them wrong: the layouts file, the
// checks of the days that play them, and the picture and hint that go with them.
#include "content/GameScenes.h"
#include "content/days/DayDescription.h"
#include "content/special/SpecialLayouts.h"
#include "content/special/SpecialLevelChecks.h"
#include "content/special/TargetPicture.h"
#include "game/core/MiniLevel.h"
#include "game/lunchbox/LunchBox.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/SpecialItemPlacer.h"
#include "game/special/TargetImageShower.h"
#include "game/special/TutorialSpecialLvl.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using content::SpecialLayouts;
using game::MiniLevelState;
using game::MiniLevelType;
using game::SpecialLevelName;

TEST(SpecialLayoutsFile, EveryNamedSpecialLevelHasTwoToFourLayersOfTargetsWithDistinctCodes) {
  const SpecialLayouts& layouts = SpecialLayouts::Default();
  // The error list is checked first, since a faulty level is left out of the layouts and would
  // otherwise only show as not found below.
  EXPECT_EQ(layouts.Errors(), std::vector<std::string>{});
  for (SpecialLevelName name : {SpecialLevelName::AppleFrogs, SpecialLevelName::ConeIceCream, SpecialLevelName::HPotter,
                                SpecialLevelName::BananaGiraff, SpecialLevelName::WaffleButterfly}) {
    SCOPED_TRACE(game::ToString(name));
    const content::SpecialLayout* layout = layouts.Find(name);
    ASSERT_NE(layout, nullptr);
    EXPECT_GE(layout->layers.size(), 2u);
    EXPECT_LE(layout->layers.size(), 4u);
    // A set drops repeated codes, so its size equals the number of layers only when no two layers
    // share one. Codes 1, 2, 2 would give two for three layers.
    std::set<int> codes;
    for (const content::SpecialLayer& layer : layout->layers) codes.insert(layer.code);
    EXPECT_EQ(codes.size(), layout->layers.size()) << "an item of one layer must not fit another's targets";
    EXPECT_FALSE(layout->caption.empty());
  }
}

TEST(SpecialLayoutsFile, AFaultyLevelIsLeftOutWithItsMistakeNamedAndTheOthersKept) {
  struct Case {
    const char* what;
    const char* level;
    const char* mistake;
  };
  // The bad level is the second of two, and entries count from 0, hence entry 1 in each message.
  // Where a mistake stops after the field's name, the rest of the message is left open.
  const Case cases[] = {
      {"unknown item", R"({"name": "HPotter", "layers": [{"code": 1, "targets": [{"item": "Pizza", "at": [0, 0]}]}]})",
       "special_levels.json: entry 1 (HPotter): field \"layers[0].targets[0].item\": unknown special item \"Pizza\""},
      {"unknown level", R"({"name": "Dragon", "layers": [{"code": 1, "targets": [{"item": "Candy", "at": [0, 0]}]}]})",
       "special_levels.json: entry 1 (Dragon): field \"name\": unknown special level \"Dragon\""},
      {"no layers", R"({"name": "HPotter", "layers": []})", "special_levels.json: entry 1 (HPotter): field \"layers\""},
      {"target outside any box", R"({"name": "HPotter", "layers": [{"code": 1, "targets": [{"item": "Candy", "at": [4, 0]}]}]})",
       "special_levels.json: entry 1 (HPotter): field \"layers[0].targets[0].at\""},
      {"listed twice", R"({"name": "AppleFrogs", "layers": [{"code": 1, "targets": [{"item": "Candy", "at": [0, 0]}]}]})",
       "special_levels.json: entry 1 (AppleFrogs): field \"name\": listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh object for each case, so that errors and levels of an earlier case cannot be counted
    // again.
    SpecialLayouts layouts;
    // Doubled braces are fmt's way of writing a plain one; the single pair near the end takes the
    // case's level, behind a good AppleFrogs entry.
    layouts.Parse(fmt::format(R"({{"levels": [
      {{"name": "AppleFrogs", "layers": [{{"code": 1, "targets": [{{"item": "Sandwich", "at": [0, 0]}}]}}]}}, {}]}})",
                              c.level),
                  "special_levels.json");
    ASSERT_FALSE(layouts.Errors().empty());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the mistake.
    EXPECT_EQ(layouts.Errors().front().rfind(c.mistake, 0), 0u) << layouts.Errors().front();
    ASSERT_EQ(layouts.Layouts().size(), 1u) << "the good level stays";
    // In the twice-listed case the name alone would fit either entry; the message checked above
    // points at entry 1, the later one, as the one at fault.
    EXPECT_EQ(layouts.Layouts().front().name, SpecialLevelName::AppleFrogs);
  }
}

TEST(SpecialLevelChecks, ShippedDaysPlayEverySpecialLevelAndEachFitsItsBox) {
  std::set<SpecialLevelName> played;
  for (int day = 1; day <= content::kDayCount; ++day) {
    const content::DayDescription description = content::LoadDayDescription(day);
    EXPECT_EQ(content::CheckSpecialLevels(description, fmt::format("day{}.json", day), SpecialLayouts::Default(),
                                          content::BoxModels::Default()),
              std::vector<std::string>{});
    for (const content::MiniLevelDescription& level : description.miniLevels)
      if (level.type == MiniLevelType::SpecialLevel) played.insert(level.specialLevelName);
  }
  // The names are gathered over all days and a level played twice counts once, so five means five
  // different levels, as many as the layouts test above goes through.
  EXPECT_EQ(played.size(), 5u);
  const content::DayDescription day2 = content::LoadDayDescription(2);
  EXPECT_EQ(day2.miniLevels.back().type, MiniLevelType::SpecialLevel) << "a player meets one on the second day";
  EXPECT_FALSE(day2.miniLevels.back().isRvOnlyPlayed);
}

TEST(SpecialLevelChecks, ALevelWithoutALayoutOrWithATargetOffItsFloorOrAcrossADividerIsReported) {
  SpecialLayouts layouts;
  layouts.Parse(R"({"levels": [{"name": "HPotter", "layers": [{"code": 1, "targets": [
                   {"item": "Carrot", "at": [0.0, 0.5]}, {"item": "Carrot", "at": [0.0, 0.5], "yaw": 90}]}]}]})",
                "special_levels.json");
  ASSERT_EQ(layouts.Errors(), std::vector<std::string>{});
  content::DayDescription day;
  content::MiniLevelDescription special;
  special.type = MiniLevelType::SpecialLevel;
  special.box = game::LunchBoxType::LunchBox1;  // 1.5 deep: a carrot 0.8 long along z at 0.5 leaves it
  special.specialLevelName = SpecialLevelName::HPotter;
  content::MiniLevelDescription unknown = special;
  unknown.specialLevelName = SpecialLevelName::BananaGiraff;
  content::MiniLevelDescription divided = special;
  divided.box = game::LunchBoxType::LunchBox2;  // 2 deep, divided down the middle at x = 0
  // The default level in front yields no message but takes index 0, so the first special level is
  // reported as miniLevels[1].
  day.miniLevels = {content::MiniLevelDescription{}, special, unknown, divided};
  // LunchBox1 gives one line though the layout has two carrots: half its depth is 0.75, and the
  // first carrot reaches 0.5 + 0.4 = 0.9, while the one turned by 90 degrees lies along x and
  // fits. In LunchBox2 the floor ends at 1.0, so both fit, but both are centred on the divider at
  // x = 0. Each gives its own line, and the text does not tell them apart.
  EXPECT_EQ(content::CheckSpecialLevels(day, "dayX.json", layouts, content::BoxModels::Default()),
            (std::vector<std::string>{
                "dayX.json: miniLevels[1]: special level HPotter: layer 1: the Carrot at (0, 0.5) does not fit the "
                "floor of LunchBox1",
                "dayX.json: miniLevels[2]: field \"specialLevelName\": no layout for \"BananaGiraff\" in "
                "special_levels.json",
                "dayX.json: miniLevels[3]: special level HPotter: layer 1: the Carrot at (0, 0.5) lies across a divider "
                "of LunchBox2",
                "dayX.json: miniLevels[3]: special level HPotter: layer 1: the Carrot at (0, 0.5) lies across a divider "
                "of LunchBox2"}));
}

// The picture and the hint of a special box, as the scene builds them under its box.
class SpecialPicture : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    box = MakeObject("Box");
    content::BuildTargetPicture(*box, *SpecialLayouts::Default().Find(SpecialLevelName::AppleFrogs), {2.0f, 2.0f});
    world().Wake(box);
    world().Step();
    // Passing true lets the search reach components on inactive objects as well; the picture and
    // the hint both start out hidden.
    picture = box->GetComponentInChildren<game::TargetImageShower>(true)->targetImage.Get();
    hint = box->GetComponentInChildren<game::TutorialSpecialLvl>(true)->specialItemsTuts.front().Get();
  }
  // Raises the level's static event directly, so the tests need no running mini level to change
  // the state.
  void Level(MiniLevelState state) { game::MiniLevel::s_OnStateChanged_event.Invoke(state, MiniLevelType::SpecialLevel); }

  engine::GameObject* box = nullptr;
  engine::GameObject* picture = nullptr;
  engine::GameObject* hint = nullptr;
};

TEST_F(SpecialPicture, ThePictureShowsInPlayAndHidesTwoSecondsAfterTheLastLayerAndAgainAfterTheBoxCompletes) {
  EXPECT_FALSE(picture->ActiveSelf());
  Level(MiniLevelState::WaitingForInput);
  Level(MiniLevelState::Playing);
  EXPECT_TRUE(picture->ActiveSelf());
  Level(MiniLevelState::WaitingForInput);
  EXPECT_TRUE(picture->ActiveSelf()) << "once shown, later level states leave it alone";

  game::InsideBoxPlacementColliders::s_AllPlacementsCompleted_event.Invoke();
  // The two waits bracket the two seconds: after 1.9 the picture still shows, after 1.9 + 0.2 =
  // 2.1 it no longer does.
  world().StepSeconds(1.9);
  EXPECT_TRUE(picture->ActiveSelf());
  world().StepSeconds(0.2);
  EXPECT_FALSE(picture->ActiveSelf());

  // Shown again by hand, since the first wait hid it, so that the hiding after the box's
  // completion can be seen on its own.
  picture->SetActive(true);
  game::LunchBox::s_OnLunchBoxCompleted_event.Invoke();
  world().StepSeconds(2.1);
  EXPECT_FALSE(picture->ActiveSelf());
}

TEST_F(SpecialPicture, TheHintShowsOnceWhenTheBoxStartsTakingItemsAndHidesOnThePick) {
  EXPECT_FALSE(hint->ActiveSelf());
  game::InsideBoxPlacementColliders::s_EnablePlacementStarted_event.Invoke();
  EXPECT_TRUE(hint->ActiveSelf());
  game::SpecialItemPlacer::s_SpecialItemPicked_event.Invoke();
  EXPECT_FALSE(hint->ActiveSelf());
  // Turning the box off and on disables and enables the hint's component with it. The memory of
  // having shown the hint must outlast this, or the second start would bring it back.
  box->SetActive(false);  // the kitchen or the customisation takes the screen and gives it back
  box->SetActive(true);
  game::InsideBoxPlacementColliders::s_EnablePlacementStarted_event.Invoke();
  EXPECT_FALSE(hint->ActiveSelf()) << "the hint is shown once";
}

}  // namespace
