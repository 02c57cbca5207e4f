/*
 * Checks two kinds of on-screen feedback: the tip banner with its timer, and the moments that keys
 * set off for recordings. The banner tests run in real time with the game clock stopped. The key
 * test counts how often each feedback has played and then reads the states of the box and the
 * game, which the remaining keys change.
 */
#include "content/ui/FeedbackMoments.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/ui/GameTip.h"
#include "game/ui/VideoMomentsControl.h"
#include "tests/support/GameTest.h"

namespace {

class TipBanner : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Canvas* canvas = content::screens::MakeScreenCanvas("canvas", nullptr, 0);
    content::BuildGameTip(canvas->GetTransform());
    world().Step();
    tip_ = game::GameTip::instance.Get();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use tip_ without
    // checking it.
    ASSERT_NE(tip_, nullptr);
  }
  bool Shown() { return tip_->bg->GetGameObject()->ActiveInHierarchy(); }
  // The game clock stands still while paused; frames still pass in real time.
  void StepRealSeconds(double seconds) {
    const double until = world().UnscaledNow() + seconds;
    while (world().UnscaledNow() < until) world().Step();
  }
  game::GameTip* tip_ = nullptr;
};

TEST_F(TipBanner, ASecondTipReplacesTheTextAndTheFirstTimerStillHidesTheBannerInRealTime) {
  EXPECT_FALSE(Shown()) << "the banner starts hidden";
  engine::Time::SetTimeScale(0.0);  // a paused game still times its tips
  tip_->ShowTip("先放大的食物", 1.0f);
  EXPECT_TRUE(Shown());
  StepRealSeconds(0.5);
  // Comes 0.5 s into the first tip. The banner goes at 1.0 s by the first timer, so it is hidden
  // at the 1.1 s check although this tip asked for 2 s.
  tip_->ShowTip("再放小的", 2.0f);
  EXPECT_EQ(tip_->infoText->GetText(), "再放小的");
  StepRealSeconds(0.6);
  EXPECT_FALSE(Shown()) << "the first tip's timer ran out";
  // The scale is static, so it is put back before the test ends.
  engine::Time::SetTimeScale(1.0);

  tip_->UpdateUIOnShow();
  EXPECT_EQ(tip_->infoText->GetColor().a, 0.0f);
  EXPECT_EQ(tip_->bg->GetColor().a, 0.0f);
  EXPECT_EQ(tip_->infoText->GetColor().r, engine::Color::White().r) << "the hue stays";
}

class RecordingKeys : public testing_support::GameTest {};

TEST_F(RecordingKeys, EachKeyStagesItsMomentAndWithoutKeysNothingHappens) {
  game::GameManager::Instance();
  auto* box = MakeObject("Box")->AddComponent<game::LunchBox>();
  game::VideoMomentsControl* moments = content::BuildVideoMoments();
  world().StepSeconds(0.5);
  // Order of the counts: Perfect, X, Fail, FailText, Win. The checks below compare whole lists, so
  // a key that also set off another moment would fail.
  const auto plays = [&] {
    return std::vector<int>{moments->Perfect_FB->PlayCount(), moments->X_FB->PlayCount(),
                            moments->Fail_FB->PlayCount(), moments->FailText_FB->PlayCount(),
                            moments->Win_FB->PlayCount()};
  };
  EXPECT_EQ(plays(), (std::vector<int>{0, 0, 0, 0, 0})) << "no keys, no moments";

  engine::InputSimulator input(world());
  input.KeyTap(engine::KeyCode::P);
  input.KeyTap(engine::KeyCode::X);
  EXPECT_EQ(plays(), (std::vector<int>{1, 1, 0, 0, 0}));
  input.KeyTap(engine::KeyCode::F);
  // After 0.8 s nothing has played; at 1.1 s the failure and its text have each played once.
  world().StepSeconds(0.8);
  EXPECT_EQ(plays()[2], 0) << "the failure comes a second later";
  world().StepSeconds(0.3);
  EXPECT_EQ(plays(), (std::vector<int>{1, 1, 1, 1, 0}));

  input.KeyTap(engine::KeyCode::O);
  world().Step();
  EXPECT_EQ(box->State(), game::LunchBoxState::Open);
  input.KeyTap(engine::KeyCode::C);
  world().Step();
  EXPECT_EQ(box->State(), game::LunchBoxState::Close);
  input.KeyTap(engine::KeyCode::W);
  world().StepSeconds(0.2);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::DayCompleted);
}

}  // namespace
