// The popper boxes of days 5 and 8 played through the real day scenes: the box is never put
// closed on the table; its own continue button opens it, and its party popper pops once, only
// while the camera zooms in.
#include "content/lunchbox/PopperBoxBuilder.h"
#include "engine/input/InputSimulator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider.h"
#include "game/lunchbox/PoperPop.h"
#include "tests/scenario/BootedGameTest.h"

#include <ctime>
#include <string>

namespace {

using engine::PlayerPrefs;
using game::LunchBoxState;

struct PopperDay {
  const char* name;
  int day;
  int level;
  bool jumpToOpen;
};

void PrintTo(const PopperDay& c, std::ostream* out) { *out << c.name; }

const PopperDay kPopperDays[] = {
    {"Day5ZoomsInByItself", 5, 6, true},
    {"Day8WaitsClosedForItsButton", 8, 5, false},
};

class PopperBox : public testing_support::BootedGameTest, public ::testing::WithParamInterface<PopperDay> {
 protected:
  void PrepareSave() override {
    PlayerPrefs::SetInt("DayNumber", GetParam().day);
    PlayerPrefs::SetInt("SceneIndex", GetParam().day);
    PlayerPrefs::SetInt("MiniLevelNumber", GetParam().level);
    PlayerPrefs::SetInt("GlobalLevelNumber", 30);
    PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
  }
  game::PoperPop* Popper() { return CurrentBox()->GetComponentInChildren<game::PoperPop>(); }
  // A finger held on the popper for a few frames, where a player sees it.
  void TouchPopper() {
    const engine::Collider* volume = Popper()->GetGameObject()->GetComponent<engine::Collider>();
    const engine::Vector3 centre = Popper()->GetTransform()->TransformPoint(volume->GetCenter());
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(centre);
    engine::InputSimulator finger(world());
    finger.Press({screen.x, screen.y});
    world().Steps(3);
    finger.Release();
    world().Steps(2);
  }
};

TEST_P(PopperBox, ItsContinueButtonOpensItAndThePopperPopsOnlyWhileZooming) {
  const PopperDay& c = GetParam();
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPopperContinueButtonName); }, 600))
      << "the popper's prompt comes with the box";
  ASSERT_EQ(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLvlNum, c.level);
  world().StepSeconds(0.5);
  EXPECT_EQ(CurrentBox()->State(), c.jumpToOpen ? LunchBoxState::PlayZoom : LunchBoxState::none)
      << "a popper box is never put closed on the table";
  // Zooming in puts the start screen away; a box that waits in none leaves it up.
  EXPECT_EQ(Shown(content::kPlayButtonName), !c.jumpToOpen);

  world().StepSeconds(1.0);  // the camera has come close
  TouchPopper();
  EXPECT_EQ(Popper()->IsPopped(), c.jumpToOpen);
  EXPECT_EQ(Shown(content::kPopperItemName) && Popper()->popObject->ActiveInHierarchy(), !c.jumpToOpen);
  TouchPopper();  // a second touch changes nothing
  EXPECT_EQ(Popper()->IsPopped(), c.jumpToOpen);

  ASSERT_TRUE(engine::UIClick::Tap(content::kPopperContinueButtonName, world()));
  EXPECT_FALSE(Shown(content::kPopperContinueButtonName));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::Opened); }, 180));
  const bool poppedBefore = Popper()->IsPopped();
  TouchPopper();  // open now: the popper stays as it is
  EXPECT_EQ(Popper()->IsPopped(), poppedBefore);
  EXPECT_EQ(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLevel()->State(),
            game::MiniLevelState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Days, PopperBox, ::testing::ValuesIn(kPopperDays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
