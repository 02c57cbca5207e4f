/*
 * Drives simulated touches through the UI event system and checks which buttons click and which
 * objects a raycast finds. The Routing cases share two overlapping buttons on two canvases. A
 * recorder beside each button appends the button's name to clicks_, which the cases compare with
 * the names they expect. That list keeps growing, so a case either taps through TapAt, which
 * empties it first, or counts on what earlier steps left there. The last case builds a deeper
 * scene of its own and compares the raycast's hit lists directly.
 */
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIClick.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Two buttons overlapping over x 150..200: "Back" under "Front" unless a case changes that.
class Routing : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    lower_ = MakeCanvas("Lower", 0);
    upper_ = MakeCanvas("Upper", 1);
    back_ = MakeButton("Back", Of(lower_), {0, 0, 200, 100});
    front_ = MakeButton("Front", Of(upper_), {150, 0, 200, 100});
    Wake();
    sim_ = std::make_unique<InputSimulator>(world());
  }
  // Clearing first means the returned names come from this tap alone, in click order; a tap that
  // reaches no button gives an empty list.
  Names TapAt(Vector2 point) {
    clicks_.clear();
    sim_->Tap(point);
    return clicks_;
  }
  Canvas* lower_ = nullptr;
  Canvas* upper_ = nullptr;
  Button* back_ = nullptr;
  Button* front_ = nullptr;
  std::unique_ptr<InputSimulator> sim_;
};

TEST_F(Routing, TheTopmostButtonUnderTheFingerClicks) {
  EXPECT_EQ(TapAt({175, 50}), Names{"Front"});
  EXPECT_EQ(TapAt({50, 50}), Names{"Back"});
  EXPECT_EQ(TapAt({500, 50}), Names{});

  // Lower goes from 0 to 2, past Upper's 1, so at x 175 Back now covers Front although neither
  // button moved.
  lower_->SetSortingOrder(2);
  EXPECT_EQ(TapAt({175, 50}), Names{"Back"});

  // On one canvas, later siblings lie on top.
  front_->GetTransform()->SetParent(Of(lower_), false);
  EXPECT_EQ(TapAt({175, 50}), Names{"Front"});
  front_->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(TapAt({175, 50}), Names{"Back"});
}

TEST_F(Routing, LockedOrHiddenButtonsDoNotClick) {
  struct Case {
    const char* name;
    std::function<void()> change;
    Names expected;
  };
  auto* group = front_->GetGameObject()->AddComponent<CanvasGroup>();
  const Case cases[] = {
      // A locked button still covers the one behind it.
      {"not interactable", [&] { front_->SetInteractable(false); }, {}},
      {"group not interactable", [&] { group->SetInteractable(false); }, {}},
      {"group lets touches through", [&] { group->SetBlocksRaycasts(false); }, {"Back"}},
      {"group disabled", [&] { group->SetInteractable(false); group->SetEnabled(false); }, {"Front"}},
      {"button disabled", [&] { front_->SetEnabled(false); }, {}},
      {"object inactive", [&] { front_->GetGameObject()->SetActive(false); }, {"Back"}},
      {"canvas disabled", [&] { upper_->SetEnabled(false); }, {"Back"}},
      {"image not a target", [&] { front_->GetComponent<Image>()->SetRaycastTarget(false); }, {"Back"}},
  };
  // The cases share one scene, so whatever a case may have changed is set back before the next one
  // runs. A new case that touches another setting needs its reset added here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(TapAt({175, 50}), c.expected);
    front_->SetInteractable(true);
    front_->SetEnabled(true);
    front_->GetGameObject()->SetActive(true);
    front_->GetComponent<Image>()->SetRaycastTarget(true);
    upper_->SetEnabled(true);
    group->SetEnabled(true);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
}

TEST_F(Routing, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  sim_->Press({50, 50});
  world().Step();
  EXPECT_TRUE(back_->IsPressed());
  // Back ends at x 200, so 300 lies on Front alone and the release finds a different button from
  // the press.
  sim_->MoveTo({300, 50});
  world().Step();
  sim_->Release();
  world().Step();
  EXPECT_EQ(clicks_, Names{});
  EXPECT_FALSE(back_->IsPressed());

  // Sliding off and back on before lifting still clicks.
  sim_->Drag({{50, 50}, {300, 50}, {60, 50}}, 4);
  EXPECT_EQ(clicks_, Names{"Back"});
}

// A mouse let go over one button and pressed on another between two frames clicks the first
// where it was let go, then presses the second.
TEST_F(Routing, AButtonLetGoAndAnotherPressedWithinOneFrameAreTakenInThatOrder) {
  auto& input = world().GetSystem<InputSystem>();
  // These events go straight to the input system, so that a release and the next press can both
  // arrive before a single Step.
  input.PointerDown(0, {50, 50});
  world().Step();
  input.PointerUp(0, {50, 50});
  input.PointerDown(0, {175, 50});
  world().Step();
  EXPECT_EQ(clicks_, Names{"Back"});
  // The press on Front is checked one Step later than the click on Back, since the two arrived
  // together.
  world().Step();
  EXPECT_TRUE(front_->IsPressed());
  input.PointerUp(0, {175, 50});
  world().Step();
  EXPECT_EQ(clicks_, (Names{"Back", "Front"}));
}

TEST_F(Routing, ClickFromCodeAndByNameFollowTheSameRules) {
  // Click needs neither a pointer nor a frame, but it still respects the lock: the second call
  // adds nothing, which leaves one Front in the list.
  front_->Click();
  front_->SetInteractable(false);
  front_->Click();
  EXPECT_EQ(clicks_, Names{"Front"});

  clicks_.clear();
  EXPECT_TRUE(UIClick::Tap("Back", world()));
  EXPECT_FALSE(UIClick::Tap("Nothing Here", world()));
  EXPECT_EQ(clicks_, Names{"Back"});
}

using UnderPointer = ui_test::UiTest;

TEST_F(UnderPointer, RaycastAllListsEveryElementUnderThePointTopmostFirst) {
  Canvas* hud = MakeCanvas("HUD", 0);
  MakeImage("Panel", Of(hud), {0, 0, 400, 400});
  Button* undo = MakeButton("Undo Button (1)", Of(hud), {100, 100, 200, 200});
  auto* label = Place("Label", Of(undo), {0, 0, 200, 50})->AddComponent<Text>();
  label->SetText("撤销");
  auto* decoration = Place("Sparkle", Of(undo), {0, 0, 200, 200})->AddComponent<Image>();
  decoration->SetRaycastTarget(false);
  MakeImage("Hidden", Of(undo), {0, 0, 200, 200})->GetGameObject()->SetActive(false);
  Canvas* toast = MakeCanvas("Toast Canvas", 5);
  MakeImage("Toast", Of(toast), {150, 0, 100, 140});
  Wake();

  auto names = [](const std::vector<GameObject*>& objects) {
    Names out;
    for (GameObject* o : objects) out.push_back(o->GetName());
    return out;
  };
  EventSystem& events = EventSystem::Current();
  // Child rects start at the parent's corner, so Label spans x 100..300, y 100..150 and Toast x
  // 150..250, y 0..140; (160, 120) is inside both. Sparkle is no raycast target and Hidden is
  // inactive, so neither is listed.
  EXPECT_EQ(names(events.RaycastAll({160, 120})), (Names{"Toast", "Label", "Undo Button (1)", "Panel"}));
  EXPECT_EQ(names(events.RaycastAll({290, 290})), (Names{"Undo Button (1)", "Panel"}));
  EXPECT_EQ(names(events.RaycastAll({500, 500})), Names{});

  // The label presses the button it sits in.
  InputSimulator sim(world());
  // At x 110 the tap is left of Toast, which starts at 150, so Label is the topmost hit.
  sim.Tap({110, 110});
  EXPECT_EQ(clicks_, Names{"Undo Button (1)"});

  sim.Press({290, 290});
  world().Step();
  EXPECT_TRUE(events.IsPointerOverGameObject());
  sim.MoveTo({500, 500});
  world().Step();
  EXPECT_FALSE(events.IsPointerOverGameObject());
  sim.Release();
  world().Step();
}

}  // namespace
