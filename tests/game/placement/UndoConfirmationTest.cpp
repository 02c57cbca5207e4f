/*
 * Checks whether a press on undo or reset waits behind a dialog or takes effect at once, depending
 * on the channel settings. Both tests call Start with a channel name, press through the placer,
 * step the world, and then read the dialog, the halt state and the number of logged placement
 * events. The settings sit behind DesktopChannel::Get() and not in the fixture, so TearDown
 * replaces them.
 */
#include "channel/DesktopChannel.h"
#include "content/ui/ChannelPanels.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/OppoAdView.h"
#include "game/monetization/VoskGameManager.h"
#include "game/placement/FoodPlacer.h"
#include "tests/game/placement/PlacementEventLog.h"
#include "tests/game/placement/PlacementScene.h"

using namespace game;

namespace {

// Undo and reset through the real channel panels, on a channel that confirms them first and on
// one that does not.
class UndoConfirmation : public testing_support::PlacementScene {
 protected:
  void Start(const std::string& channelName) {
    // The channel is chosen before the scene and the panels are built, so that whatever reads it
    // while being built or woken finds this name.
    channel::DesktopChannel::Get().UseSettings(
        channel::ChannelSettings::Parse(R"({"channel": ")" + channelName + R"("})", "test"));
    Build({LunchBoxType::LunchBox1, 2, 1, {}, {PlacementType::one_one}}, {{FoodItemType::Apple, 2}});
    content::BuildChannelPanels(*MakeObject("VoskGameManager")->AddComponent<VoskGameManager>());
    log = testing_support::PlacementEventLog::Spawn();
    // The first press of a test should meet woken components that have already run one frame.
    world().WakePending();
    world().Step();
  }
  void TearDown() override {
    // Without this the next test in the process would start with the channel name of this one.
    channel::DesktopChannel::Get().UseSettings(channel::ChannelSettings::Parse("{}", "test"));
    PlacementScene::TearDown();
  }
  bool DialogUp() const { return VoskGameManager::instance->oppoAdView->GetGameObject()->ActiveSelf(); }
  bool Halted() const { return GameManager::Instance()->IsHalted(); }

  testing_support::PlacementEventLog* log = nullptr;
};

TEST_F(UndoConfirmation, AConfirmingChannelAsksFirstAndOnlyOkTakesEffect) {
  Start("oppo");
  rig.placer->UndoButtonClicked();
  world().Step();
  EXPECT_TRUE(DialogUp());
  EXPECT_TRUE(Halted());
  EXPECT_EQ(log->Count("Undo"), 0);

  // Cancel must close the dialog and release the halt while the Undo count stays at 0.
  ASSERT_TRUE(engine::UIClick::Tap(content::kConfirmCancelButtonName, world()));
  EXPECT_FALSE(DialogUp());
  EXPECT_FALSE(Halted());
  EXPECT_EQ(log->Count("Undo"), 0);

  // The second half goes through reset instead of undo, so both buttons are shown to use the same
  // dialog. Exactly one Reload may come out of the OK.
  rig.placer->ReloadButtonclicked();
  world().Step();
  ASSERT_TRUE(engine::UIClick::Tap(content::kConfirmOkButtonName, world()));
  EXPECT_FALSE(DialogUp());
  EXPECT_FALSE(Halted());
  EXPECT_EQ(log->Count("Reload"), 1);
}

TEST_F(UndoConfirmation, OtherChannelsUndoAtOnce) {
  Start("desktop");
  rig.placer->UndoButtonClicked();
  world().Step();
  EXPECT_FALSE(DialogUp());
  EXPECT_EQ(log->Count("Undo"), 1);
}

}  // namespace
