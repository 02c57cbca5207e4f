/*
 * Checks how a selection tile of the customisation panels is chosen, marked and locked behind a
 * rewarded video. MakeTile wires a ChooseButton with its mark, outline, badges and feedbacks and
 * wakes it; a world step then lets it start, and the tests tap it by calling ChooseButtonClicked.
 * Results are read from three sides: the tile's visible parts, a counter on its own event, and the
 * analytics log. Choosing one tile unmarks the others, so tiles in one world affect each other.
 */
#include "engine/facilities/Feedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "game/core/GameManager.h"
#include "game/customization/ChooseButton.h"
#include "game/customization/PlaceStickers.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <string>

namespace {

using game::ChooseButton;
using game::ChooseButtonType;

// Counts the tile's own "chosen" notices, the way the colour or sticker button beside it hears them.
class ChosenCounter : public engine::Behaviour {
 public:
  engine::Ref<ChooseButton> tile;
  int chosen = 0;
  void Chosen() { ++chosen; }

 protected:
  // Uses tile unchecked, so it has to be set before the component is enabled; MakeTile assigns it
  // before waking the object.
  void OnEnable() override { tile->LocalClickShare_event.Add(this, &ChosenCounter::Chosen); }
  void OnDisable() override {
    // The button may be gone before its counter when the object is destroyed, so the reference is
    // tested first.
    if (tile) tile->LocalClickShare_event.Remove(this, &ChosenCounter::Chosen);
  }
};

struct Tile {
  ChooseButton* button = nullptr;
  ChosenCounter* counter = nullptr;
  engine::GameObject* object = nullptr;
  bool Marked() const { return button->m_Selected_image->IsEnabled(); }
  // MakeTile never sets outline on the button; until the button has one, the tile counts as not
  // outlined.
  bool Outlined() const { return button->outline && button->outline->IsEnabled(); }
  bool VideoBadge() const { return button->TryRv_Gobj->ActiveSelf(); }
  bool NoVideoBadge() const { return button->TryNoRv_Gobj->ActiveSelf(); }
  int ClickFeedbacks() const { return button->chooseButton_FB->PlayCount(); }
  int NotReadyFeedbacks() const { return button->adNotReady_FB->PlayCount(); }
};

class ChooseButtons : public monetization_tests::MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    UseChannel(R"({"adDefaults": {"seconds": 0.2}})");
    game::GameManager::Instance();
  }

  Tile MakeTile(const std::string& name, bool tryIt, ChooseButtonType type = ChooseButtonType::StickerButton,
                bool isDefault = false) {
    engine::GameObject* object = world().CreateGameObject(name);
    auto* button = object->AddComponent<ChooseButton>();
    button->type = type;
    button->RvOnlyChoose = tryIt;
    button->isDeafult = isDefault;
    button->useSelectionImage = true;
    button->useOutline = true;
    button->m_Selected_image = world().CreateGameObject("mark", object->GetTransform())->AddComponent<engine::Image>();
    button->m_Selected_image->SetEnabled(false);
    world().CreateGameObject("outline", object->GetTransform())->AddComponent<engine::Outline>()->SetEnabled(false);
    button->TryRv_Gobj = world().CreateGameObject("video badge", object->GetTransform());
    button->TryNoRv_Gobj = world().CreateGameObject("no video badge", object->GetTransform());
    button->TryRv_Gobj->SetActive(false);
    button->TryNoRv_Gobj->SetActive(false);
    button->chooseButton_FB = world().CreateGameObject("click fb", object->GetTransform())->AddComponent<engine::Feedback>();
    button->adNotReady_FB = world().CreateGameObject("not ready fb", object->GetTransform())->AddComponent<engine::Feedback>();
    auto* counter = object->AddComponent<ChosenCounter>();
    counter->tile = button;
    world().Wake(object);
    return {button, counter, object};
  }

  static int Logged(const std::string& name) {
    int count = 0;
    // Each comparison adds 0 or 1. The total includes events from earlier rounds of the same test,
    // so a test with several rounds has to subtract an earlier count.
    for (const game::AnalyticsEvent& event : game::LumoAnalyticsService::RecentEvents()) count += event.name == name;
    return count;
  }
  static std::string LastLocation(const std::string& event) {
    const game::AnalyticsEvent* last = game::LumoAnalyticsService::LastEvent(event);
    // An event that was never logged gives a placeholder text instead of a null access; one logged
    // without a location makes at() throw.
    return last ? std::get<std::string>(last->params.at("location")) : "<none>";
  }
  // The rewarded sequence waits 0.5 s before asking, and the channel's video runs 0.2 s.
  void WatchVideo() { world().StepSeconds(1.0); }
};

TEST_F(ChooseButtons, ChoosingAFreeTileMarksOnlyItAndTellsOnlyItsOwnButton) {
  Tile a = MakeTile("a", false);
  Tile b = MakeTile("b", false);
  world().Step();

  a.button->ChooseButtonClicked();
  EXPECT_TRUE(a.Marked());
  EXPECT_TRUE(a.Outlined());
  EXPECT_EQ(a.counter->chosen, 1);
  EXPECT_EQ(a.ClickFeedbacks(), 1);

  b.button->ChooseButtonClicked();
  EXPECT_FALSE(a.Marked()) << "every choice first unmarks all active tiles";
  EXPECT_FALSE(a.Outlined());
  EXPECT_TRUE(b.Marked());
  EXPECT_TRUE(b.Outlined());
  // Still 1: being unmarked by another tile's choice is not announced as a choice.
  EXPECT_EQ(a.counter->chosen, 1);
  EXPECT_EQ(b.counter->chosen, 1);

  b.object->SetActive(false);
  EXPECT_FALSE(b.Marked()) << "a closed panel keeps no marks";
  EXPECT_FALSE(b.Outlined());
}

TEST_F(ChooseButtons, ClearingOrUndoingOnTheStickerStageRemovesEveryMark) {
  for (engine::Event<>* stageEvent :
       {&game::PlaceStickers::s_ClearButtonClicked_event, &game::PlaceStickers::s_UndoButtonClickedInitial_event}) {
    Tile a = MakeTile("a", false);
    world().Step();
    a.button->ChooseButtonClicked();
    ASSERT_TRUE(a.Marked());
    stageEvent->Invoke();
    EXPECT_FALSE(a.Marked());
    EXPECT_FALSE(a.Outlined());
    // The old tile is removed, and the step lets that take effect, so the next round has only its
    // own tile to react to the event.
    engine::Destroy(a.object);
    world().Step();
  }
}

TEST_F(ChooseButtons, ATryItTileIsChosenOnlyAfterItsVideoAndIsLockedAgainWhenReopened) {
  Tile tile = MakeTile("tryit", true);
  world().Step();
  EXPECT_TRUE(tile.VideoBadge());
  EXPECT_FALSE(tile.NoVideoBadge());
  EXPECT_EQ(Logged("rvImpression"), 1);

  tile.button->ChooseButtonClicked();
  EXPECT_FALSE(tile.Marked()) << "nothing is chosen before the video";
  EXPECT_EQ(tile.counter->chosen, 0);
  EXPECT_EQ(tile.ClickFeedbacks(), 1);
  EXPECT_EQ(Logged("rvClicked"), 1);
  EXPECT_EQ(LastLocation("rvClicked"), "TryIt_Sticker");

  WatchVideo();
  EXPECT_TRUE(tile.Marked());
  EXPECT_EQ(tile.counter->chosen, 1);
  EXPECT_TRUE(tile.button->isRvWatched);
  EXPECT_FALSE(tile.VideoBadge());
  EXPECT_FALSE(tile.NoVideoBadge());
  EXPECT_EQ(Logged("rvWatched"), 1);

  tile.button->ChooseButtonClicked();
  EXPECT_EQ(tile.counter->chosen, 2) << "a watched tile stays free while the panel is open";
  // Still 1, so the second tap chose the tile without going through the rewarded flow.
  EXPECT_EQ(Logged("rvClicked"), 1);

  // Switching the object off and on stands for closing and reopening the panel; the watched flag
  // lasts for one opening only.
  tile.object->SetActive(false);
  tile.object->SetActive(true);
  EXPECT_FALSE(tile.button->isRvWatched);
  EXPECT_TRUE(tile.VideoBadge());
  EXPECT_EQ(Logged("rvImpression"), 2) << "reopening logs a fresh impression";
  tile.button->ChooseButtonClicked();
  // The count is read straight after the tap, before a new video could have run, so it stays at 2.
  EXPECT_EQ(tile.counter->chosen, 2) << "locked again";
}

TEST_F(ChooseButtons, AVideoThatIsNotReadyOrNotFinishedChoosesNothing) {
  struct Case {
    const char* channel;
    int notReadyFeedbacks;
    int clicksLogged;
  };
  // In the first case no video is ready: the tile plays its not-ready feedback and logs no click.
  // In the second the video is asked for but ends as failed: the click is logged, yet nothing is
  // earned.
  const Case cases[] = {
      {R"({"adDefaults": {"seconds": 0.2}, "ads": {"fast_mfzs": {"ready": false}}})", 1, 0},
      {R"({"adDefaults": {"seconds": 0.2}, "ads": {"fast_mfzs": {"result": "fail"}}})", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    UseChannel(c.channel);
    const int clicksBefore = Logged("rvClicked");
    Tile tile = MakeTile("tryit", true);
    world().Step();
    tile.button->ChooseButtonClicked();
    WatchVideo();
    EXPECT_EQ(tile.NotReadyFeedbacks(), c.notReadyFeedbacks);
    EXPECT_EQ(tile.ClickFeedbacks(), 1);
    EXPECT_EQ(Logged("rvClicked") - clicksBefore, c.clicksLogged);
    EXPECT_EQ(tile.counter->chosen, 0);
    EXPECT_FALSE(tile.Marked());
    EXPECT_FALSE(tile.button->isRvWatched);
    EXPECT_TRUE(tile.VideoBadge()) << "the tile stays locked";
    engine::Destroy(tile.object);
    world().Step();
  }
}

TEST_F(ChooseButtons, WhileTheGameIsHaltedATapOnlyPlaysTheClickEffect) {
  Tile free = MakeTile("free", false);
  Tile tryIt = MakeTile("tryit", true);
  world().Step();
  game::GameManager::Instance()->ChangeHaltState(game::GameHaltState::HaltTheGame);
  free.button->ChooseButtonClicked();
  tryIt.button->ChooseButtonClicked();
  EXPECT_EQ(free.ClickFeedbacks(), 1);
  EXPECT_EQ(tryIt.ClickFeedbacks(), 1);
  EXPECT_EQ(free.counter->chosen, 0);
  EXPECT_FALSE(free.Marked());
  EXPECT_EQ(Logged("rvClicked"), 0);
  // The halt sits on the shared manager, so it is released before the test ends.
  game::GameManager::Instance()->ChangeHaltState(game::GameHaltState::none);
}

TEST_F(ChooseButtons, ADefaultTryItTileAsksForItsVideoWhenItStartsUnderItsOldLocationName) {
  Tile tile = MakeTile("default", true, ChooseButtonType::LunchBoxColorButton, true);
  // Has to be set between making the tile and the first step: the default choice runs in that step
  // and logs the name it finds, and only then does the tile's type replace it with TryIt_Color.
  tile.button->rvLocationName = "before";
  world().Step();
  EXPECT_EQ(Logged("rvClicked"), 1) << "the default choice of a try-it tile starts the rewarded flow";
  EXPECT_EQ(LastLocation("rvClicked"), "before") << "the location is named only after the default choice";
  EXPECT_EQ(tile.button->rvLocationName, "TryIt_Color");
  WatchVideo();
  EXPECT_EQ(tile.counter->chosen, 1);
  // The watched event carries the name in force when the video ends, so the clicked and watched
  // events of this one flow have different locations.
  EXPECT_EQ(LastLocation("rvWatched"), "TryIt_Color");

  Tile plain = MakeTile("default free", false, ChooseButtonType::none, true);
  plain.button->rvLocationName = "kept";
  world().Step();
  EXPECT_TRUE(plain.Marked());
  // The default choice of the new tile unmarks the earlier one, just as a tap does.
  EXPECT_FALSE(tile.Marked());
  EXPECT_EQ(plain.button->rvLocationName, "kept") << "a tile of no type keeps its name";
}

}  // namespace
