/*
 * Checks how a video button waits for an ad: AdViewRefresh hides its button by scaling it to zero,
 * and AdBtnRefresh asks the channel every three seconds until a video is ready, then calls back
 * once. The tests swap the channel's settings midway to let a video become ready.
 */
#include "game/monetization/AdBtnRefresh.h"
#include "game/monetization/AdViewRefresh.h"
#include "tests/game/monetization/MonetizationTest.h"

namespace {

using monetization_tests::MonetizationTest;

class AdButtons : public MonetizationTest {};

TEST_F(AdButtons, AVideoButtonAppearsOnceAVideoIsReadyAskingEveryThreeSeconds) {
  UseChannel(R"({"ads": {"dj_mfzs": {"ready": false}}})");
  engine::GameObject* holder = MakeObject("kitchen video offer");
  engine::GameObject* button = MakeObject("watch button", holder->GetTransform());
  auto* view = holder->AddComponent<game::AdViewRefresh>();
  view->btn = button->GetTransform();
  view->place = "dj_mfzs";
  view->originScale = {1.2f, 1.2f, 1.0f};
  world().Wake(holder);
  EXPECT_EQ(button->GetTransform()->GetLocalScale(), engine::Vector3(0.0f));
  // The view adds the asking component to its holder by itself.
  ASSERT_NE(holder->GetComponent<game::AdBtnRefresh>(), nullptr);

  world().StepSeconds(4.0);
  UseChannel("{}");  // a video has loaded
  // At 5 s the asks at 0 s and 3 s have both failed, so the button is still hidden although a
  // video is ready; the ask at 6 s finds it.
  world().StepSeconds(1.0);
  EXPECT_EQ(button->GetTransform()->GetLocalScale(), engine::Vector3(0.0f)) << "the next ask is at 6 s";
  world().StepSeconds(1.1);
  EXPECT_EQ(button->GetTransform()->GetLocalScale(), engine::Vector3(1.2f, 1.2f, 1.0f));
  EXPECT_EQ(StatisticsNamed("ad_video_ready"), 1);
  world().StepSeconds(6.0);
  EXPECT_EQ(StatisticsNamed("ad_video_ready"), 1) << "stops asking once ready";

  // Shown again, it starts hidden and checks afresh.
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(button->GetTransform()->GetLocalScale(), engine::Vector3(1.2f, 1.2f, 1.0f)) << "ready at once";
  // Showing the holder again must reuse the asking component, not add a second one.
  EXPECT_EQ(holder->GetComponents<game::AdBtnRefresh>().size(), 1u);
}

TEST_F(AdButtons, ANewCheckReplacesTheRunningOneAndAnEmptyPlaceAsksNothing) {
  UseChannel(R"({"adDefaults": {"ready": false}})");
  engine::GameObject* object = MakeObject("refresh");
  auto* refresh = object->AddComponent<game::AdBtnRefresh>();
  world().Wake(object);
  int first = 0, second = 0;
  refresh->StartCheckADReady("sign_mfzs", [&first] { ++first; });
  refresh->StartCheckADReady("dj_mfzs", [&second] { ++second; });
  // An empty place leaves the running check alone; a call of this callback would show up as 100 in
  // first.
  refresh->StartCheckADReady("", [&first] { first += 100; });
  EXPECT_EQ(refresh->place, "dj_mfzs");
  UseChannel("{}");
  world().StepSeconds(3.1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
