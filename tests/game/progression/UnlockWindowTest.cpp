/*
 * Opens unlock windows built by the content code and checks their rewarded video offer and their
 * reveal. A JSON channel decides whether a video is ready and how it ends; the test then taps a
 * button or calls its handler, steps past the video, and compares the logged events, the analytics
 * and the screen fade. The manager, the fader and the analytics history outlive a single window,
 * so a test that loops over cases has to reset them or compare against an earlier count.
 */
#include "content/ui/PopupKit.h"
#include "content/ui/UnlockWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/progression/Unlockable.h"
#include "game/progression/UnlockableLunchBox.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <string>
#include <vector>

namespace {

using game::Unlockable;

// Hears the window's five events, and notes whether the screen fade was showing at the last one.
class WindowEvents : public engine::Behaviour {
 public:
  // The order matters: the outcome of an offer must come before "continue".
  std::vector<std::string> log;
  void Continue() { log.push_back("continue"); }
  void Rewarded() { log.push_back("optional-rewarded"); }
  void Skipped() { log.push_back("optional-skipped"); }
  void CustomizeRewarded() { log.push_back("customize-rewarded"); }
  void CustomizeSkipped() { log.push_back("customize-skipped"); }

 protected:
  // The events are static, so this hears any window in the world, not just the one opened last.
  void OnEnable() override {
    Unlockable::s_ContinueButtonClicked_event.Add(this, &WindowEvents::Continue);
    Unlockable::s_OptionalLvlRewarded_event.Add(this, &WindowEvents::Rewarded);
    Unlockable::s_OptionalLvlSkipped_event.Add(this, &WindowEvents::Skipped);
    Unlockable::s_LBCustomizationRewarded_event.Add(this, &WindowEvents::CustomizeRewarded);
    Unlockable::s_LBCustomizationSkipped_event.Add(this, &WindowEvents::CustomizeSkipped);
  }
  void OnDisable() override {
    Unlockable::s_ContinueButtonClicked_event.Remove(this, &WindowEvents::Continue);
    Unlockable::s_OptionalLvlRewarded_event.Remove(this, &WindowEvents::Rewarded);
    Unlockable::s_OptionalLvlSkipped_event.Remove(this, &WindowEvents::Skipped);
    Unlockable::s_LBCustomizationRewarded_event.Remove(this, &WindowEvents::CustomizeRewarded);
    Unlockable::s_LBCustomizationSkipped_event.Remove(this, &WindowEvents::CustomizeSkipped);
  }
};

using Log = std::vector<std::string>;

class UnlockWindow : public monetization_tests::MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    // Videos last 0.2 seconds unless a test sets another channel, so short waits are enough to see
    // one through.
    UseChannel(R"({"adDefaults": {"seconds": 0.2}})");
    game::GameManager::Instance();
    events_ = MakeObject("events")->AddComponent<WindowEvents>();
  }

  // The window of a special character offering its optional level, or of a customisation level,
  // opened with its rewarded offer the way the pop-up sequence opens it.
  Unlockable& OpenOffer(game::UnlockableItemType type) {
    content::UnlockRecord record;
    record.name = "offer";
    record.type = type;
    record.unlockAt = 2;
    // Of the two kinds tested, only the special character carries an optional level; the
    // customisation window makes its offer without this flag.
    record.offersOptionalLevel = type == game::UnlockableItemType::SpecialCharacter;
    record.caption = "苹果青蛙";
    engine::Canvas* canvas = content::popup::MakeCanvas("canvas", nullptr, 30);
    engine::GameObject* object = content::BuildUnlockWindow(record, canvas->GetTransform());
    world().Step();
    object->SetActive(true);
    window_ = object->GetComponent<Unlockable>();
    // Comes after activation because deactivating a window takes its offer down. The step that
    // follows lets the buttons appear before a test looks at them.
    window_->Enable_Buttons_RV(true);
    world().Step();
    return *window_;
  }
  // Looks at the whole hierarchy, so a button under a hidden parent counts as not shown.
  static bool Shown(const engine::Ref<engine::Button>& button) { return button->GetGameObject()->ActiveInHierarchy(); }
  // Counts over the whole recent history, including events from earlier cases, so callers compare
  // two counts.
  static int Recent(const std::string& name) {
    int count = 0;
    for (const game::AnalyticsEvent& event : game::LumoAnalyticsService::RecentEvents()) count += event.name == name;
    return count;
  }
  bool Fading() { return game::ScreenFader::Instance()->State() == game::ScreenFaderState::Showing; }

  WindowEvents* events_ = nullptr;
  Unlockable* window_ = nullptr;
};

TEST_F(UnlockWindow, AReadyVideoShowsTheWatchButtonAndTheSkipButtonAQuarterSecondLater) {
  Unlockable& window = OpenOffer(game::UnlockableItemType::SpecialCharacter);
  EXPECT_TRUE(Shown(window.Has_Rv_Button));
  EXPECT_FALSE(Shown(window.Has_NoRv_Button));
  EXPECT_FALSE(Shown(window.skip_Button));
  // Checked for null first, as LastEvent returns null when no such event was recorded.
  const game::AnalyticsEvent* impression = game::LumoAnalyticsService::LastEvent("rvImpression");
  ASSERT_NE(impression, nullptr);
  EXPECT_EQ(std::get<std::string>(impression->params.at("location")), "SpecialLevel");
  EXPECT_EQ(std::get<int>(impression->params.at("adReady")), 1);
  EXPECT_EQ(std::get<int>(impression->params.at("lastMissionID")), 1);
  // The two waits bracket the quarter second: after about 0.2 the skip button is still hidden,
  // after about 0.3 it is there.
  world().StepSeconds(0.2);
  EXPECT_FALSE(Shown(window.skip_Button));
  world().StepSeconds(0.1);
  EXPECT_TRUE(Shown(window.skip_Button));

  // Reopened without enabling the offer again, so whatever is visible now would be left over from
  // before.
  window.GetGameObject()->SetActive(false);
  window.GetGameObject()->SetActive(true);
  EXPECT_FALSE(Shown(window.Has_Rv_Button)) << "closing the window takes the offer down";
  EXPECT_FALSE(Shown(window.skip_Button));
  EXPECT_FALSE(window.rvButtonsEnabled);
}

TEST_F(UnlockWindow, WithoutAVideoOnlyTheSkipButtonAppears) {
  // Replaces the channel from SetUp, and does so before the window opens so that the offer meets
  // an unready video.
  UseChannel(R"({"adDefaults": {"seconds": 0.2}, "ads": {"skin_mfzs": {"ready": false}}})");
  Unlockable& window = OpenOffer(game::UnlockableItemType::SpecialCharacter);
  world().StepSeconds(0.3);
  EXPECT_FALSE(Shown(window.Has_Rv_Button));
  EXPECT_FALSE(Shown(window.Has_NoRv_Button));
  EXPECT_TRUE(Shown(window.skip_Button));
  // An offer that could not be made is not counted as an impression.
  EXPECT_EQ(game::LumoAnalyticsService::LastEvent("rvImpression"), nullptr);
}

TEST_F(UnlockWindow, TheOfferEndsWithItsOwnEventsThenContinue) {
  struct Case {
    const char* name;
    game::UnlockableItemType type;
    const char* channel;
    const char* button;
    Log expected;
    bool fade;
    bool canCustomize;
  };
  const char* watched = R"({"adDefaults": {"seconds": 0.2}})";
  const char* failed = R"({"adDefaults": {"seconds": 0.2}, "ads": {"skin_mfzs": {"result": "fail"}}})";
  using T = game::UnlockableItemType;
  // A failed video ends like a skip, with the skipped event and no reward. The fade starts in one
  // row only, where the customisation is skipped by button; a failed customisation video leaves
  // the screen clear.
  const Case cases[] = {
      {"optional level watched", T::SpecialCharacter, watched, "UnlockWatchVideoButton",
       {"optional-rewarded", "continue"}, false, false},
      {"optional level video failed", T::SpecialCharacter, failed, "UnlockWatchVideoButton",
       {"optional-skipped", "continue"}, false, false},
      {"optional level skipped", T::SpecialCharacter, watched, "UnlockSkipButton", {"optional-skipped", "continue"},
       false, false},
      {"customisation watched", T::LunchBoxCustomize, watched, "UnlockWatchVideoButton",
       {"customize-rewarded", "continue"}, false, true},
      {"customisation video failed: no fade", T::LunchBoxCustomize, failed, "UnlockWatchVideoButton",
       {"customize-skipped", "continue"}, false, false},
      {"customisation skipped: the fade starts", T::LunchBoxCustomize, watched, "UnlockSkipButton",
       {"customize-skipped", "continue"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseChannel(c.channel);
    // Starts the flag at the opposite of the expected value, so the later check passes only if the
    // offer really changed it.
    game::GameManager::Instance()->OnCanLBCustomized(!c.canCustomize);
    events_->log.clear();
    const int watchedBefore = Recent("rvWatched");
    Unlockable& window = OpenOffer(c.type);
    // Past the quarter second, so the skip button is there to be tapped in the rows that need it.
    world().StepSeconds(0.3);
    ASSERT_TRUE(engine::UIClick::Tap(c.button, world()));
    // Holds for the watch button too: tapping either one locks the skip button.
    EXPECT_FALSE(window.skip_Button->GetInteractable()) << "one answer per offer";
    world().StepSeconds(1.5);
    EXPECT_EQ(events_->log, c.expected);
    EXPECT_EQ(Fading(), c.fade);
    // The flag is compared only after a video; in the skip row canCustomize merely picks the
    // starting value.
    if (c.type == T::LunchBoxCustomize && std::string(c.button) != "UnlockSkipButton") {
      EXPECT_EQ(game::GameManager::Instance()->CanCustomizeLB, c.canCustomize);
    }
    // The difference must be 1 when the first expected event is a reward and 0 otherwise, so a
    // failed or skipped video is not counted as watched.
    EXPECT_EQ(Recent("rvWatched") - watchedBefore, c.expected[0].find("rewarded") != std::string::npos);
    // Each case builds a new canvas and window. Hiding the old ones leaves a single visible button
    // of each name for the next tap.
    window.GetGameObject()->GetTransform()->GetParent()->GetGameObject()->SetActive(false);
    // The skip row leaves the fade showing, and the fader is shared, so it is cleared before
    // another case reads it.
    game::ScreenFader::Instance()->ChangeState(game::ScreenFaderState::none);
  }
}

TEST_F(UnlockWindow, ButtonsIgnoreThePlayerWhileTheGameIsHalted) {
  Unlockable& window = OpenOffer(game::UnlockableItemType::SpecialCharacter);
  world().StepSeconds(0.3);
  game::GameManager::Instance()->ChangeHaltState(game::GameHaltState::HaltTheGame);
  // The handlers are called directly, so it is their own check of the halt state that is tested,
  // not whether a tap gets through.
  window.Continue_Button_Clicked();
  window.Skip_Button();
  window.Has_RV_Button_Clicked();
  world().StepSeconds(1.0);
  EXPECT_TRUE(events_->log.empty());
  // An ignored press does not use up the offer; the button can still answer it afterwards.
  EXPECT_TRUE(window.skip_Button->GetInteractable());
  EXPECT_EQ(game::LumoAnalyticsService::LastEvent("rvClicked"), nullptr);
}

TEST_F(UnlockWindow, TheRevealPlaysTheItemsEffectsAndLiftsABoxsLid) {
  using T = game::UnlockableItemType;
  for (const T type : {T::FoodItem, T::SpecialCharacter, T::LunchBox}) {
    SCOPED_TRACE(static_cast<int>(type));
    content::UnlockRecord record;
    record.name = "reveal";
    record.type = type;
    record.bar = true;
    record.food = game::FoodItemType::Strawberry;
    record.box = game::LunchBoxType::LunchBox2;
    record.caption = "草莓";
    engine::Canvas* canvas = content::popup::MakeCanvas("canvas", nullptr, 30);
    engine::GameObject* object = content::BuildUnlockWindow(record, canvas->GetTransform());
    world().Step();
    object->SetActive(true);
    auto* effects = object->GetComponent<game::UnlockableItemEffects>();
    ASSERT_NE(effects, nullptr);
    engine::GameObject* lid = nullptr;
    // Among the three types only the lunch box has this component; for the others lid stays null
    // and the lid checks are skipped.
    if (auto* box = object->GetComponent<game::UnlockableLunchBox>()) {
      lid = box->lunchBox->GetTransform()->Find("Lid")->GetGameObject();
      EXPECT_EQ(object->GetComponent<game::LunchBoxData>()->Type, game::LunchBoxType::LunchBox2);
    }
    // Taken before the reveal, as the lift is measured against this resting height.
    const float lidY = lid ? lid->GetTransform()->GetLocalPosition().y : 0.0f;
    world().StepSeconds(1.0);
    EXPECT_EQ(effects->claimed_FB->PlayCount(), 0) << "nothing plays while the bar fills";

    // Starts the reveal. Up to here the window was open for a second with no effect played, so the
    // counts of 1 below come from this call.
    object->GetComponent<Unlockable>()->Enable_Item(true);
    // Waits for the length set by the content code plus a margin, so the test follows if that
    // constant changes.
    world().StepSeconds(content::kUnlockRevealSeconds + 0.6);
    EXPECT_EQ(effects->claimed_FB->PlayCount(), 1);
    EXPECT_EQ(effects->unlocked_FB->PlayCount(), 1);
    if (lid) {
      EXPECT_GT(lid->GetTransform()->GetLocalPosition().y, lidY + 50.0f) << "the lid lifted";
    }
    canvas->GetGameObject()->SetActive(false);
  }
}

}  // namespace
