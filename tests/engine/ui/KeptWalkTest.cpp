// The UI walk is kept between raycasts while nothing it met has changed. Each change below is made
// between two raycasts of the same point with no frame in between, so a walk kept one change
// too long answers with the old hit list.
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTest.h"

#include <functional>

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// "Back" fills the left of the screen; "Front", inside a panel, lies over its right half.
class KeptWalk : public ui_test::UiTest {
 protected:
  // Wake comes last, once the whole scene is built, so the cases begin with every object awake.
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas("Canvas");
    back_ = MakeImage("Back", Of(canvas_), {0, 0, 200, 100});
    // The panel has no image, so it does not appear in hit lists itself; it is there to pass its
    // position, active state and group on to Front.
    panel_ = Place("Panel", Of(canvas_), {0, 0, 400, 400});
    front_ = MakeImage("Front", panel_->GetTransform(), {100, 0, 100, 100});
    Wake();
  }
  // Raycasts without stepping the world, so a case sees the effect of a change before any frame
  // has run. Names come topmost first.
  Names HitsAt(Vector2 point) {
    Names names;
    for (GameObject* hit : EventSystem::Current().RaycastAll(point)) names.push_back(hit->GetName());
    return names;
  }

  Canvas* canvas_ = nullptr;
  Image* back_ = nullptr;
  GameObject* panel_ = nullptr;
  Image* front_ = nullptr;
};

TEST_F(KeptWalk, EveryChangeReachesTheNextRaycast) {
  // Back spans x 0..200 and Front x 100..200, both y 0..100, so this point starts out inside both.
  const Vector2 point{150, 50};
  const Names both{"Front", "Back"}, backOnly{"Back"}, frontOnly{"Front"};
  RectTransform* frontLayout = front_->GetGameObject()->GetComponent<RectTransform>();
  // The group sits on the panel, so its settings reach Front but leave Back alone.
  CanvasGroup* group = panel_->AddComponent<CanvasGroup>();
  struct Case {
    const char* name;
    std::function<void()> change, undo;
    Names during;
  };
  // Each change to the geometry has to carry Front off x 150. Resized, it spans 100..110; pivoted
  // at its top-right corner, it spans 0..100. With the canvas doubled, Front starts at 200 while
  // Back grows to 0..400 and still holds the point.
  const Case cases[] = {
      {"moved by its anchored position", [&] { frontLayout->SetAnchoredPosition({300, 0}); },
       [&] { frontLayout->SetAnchoredPosition({100, 0}); }, backOnly},
      {"its parent moved", [&] { panel_->GetTransform()->SetLocalPosition({300, 0, 0}); },
       [&] { panel_->GetTransform()->SetLocalPosition({0, 0, 0}); }, backOnly},
      {"scaled to nothing", [&] { Of(front_)->SetLocalScale({0, 0, 1}); },
       [&] { Of(front_)->SetLocalScale({1, 1, 1}); }, backOnly},
      {"resized", [&] { frontLayout->SetSizeDelta({10, 10}); }, [&] { frontLayout->SetSizeDelta({100, 100}); },
       backOnly},
      {"re-anchored", [&] { frontLayout->SetAnchors({1, 1}, {1, 1}); },
       [&] { frontLayout->SetAnchors({0, 0}, {0, 0}); }, backOnly},
      {"re-pivoted", [&] { frontLayout->SetPivot({1, 1}); }, [&] { frontLayout->SetPivot({0, 0}); }, backOnly},
      {"its object deactivated", [&] { front_->GetGameObject()->SetActive(false); },
       [&] { front_->GetGameObject()->SetActive(true); }, backOnly},
      {"its parent deactivated", [&] { panel_->SetActive(false); }, [&] { panel_->SetActive(true); }, backOnly},
      {"its image disabled", [&] { front_->SetEnabled(false); }, [&] { front_->SetEnabled(true); }, backOnly},
      {"no longer a raycast target", [&] { front_->SetRaycastTarget(false); },
       [&] { front_->SetRaycastTarget(true); }, backOnly},
      {"its group lets touches through", [&] { group->SetBlocksRaycasts(false); },
       [&] { group->SetBlocksRaycasts(true); }, backOnly},
      {"its group disabled while letting touches through",
       [&] {
         // Letting touches through would drop Front from the list, but a disabled group has no
         // say, so both images are still hit.
         group->SetBlocksRaycasts(false);
         group->SetEnabled(false);
       },
       [&] {
         group->SetEnabled(true);
         group->SetBlocksRaycasts(true);
       },
       both},
      {"put behind its sibling", [&] { panel_->GetTransform()->SetAsFirstSibling(); },
       [&] { panel_->GetTransform()->SetAsLastSibling(); }, Names{"Back", "Front"}},
      {"the canvas scaled up", [&] { canvas_->SetConstantScaleFactor(2); },
       [&] { canvas_->SetConstantScaleFactor(1); }, backOnly},
      {"the canvas disabled", [&] { canvas_->SetEnabled(false); }, [&] { canvas_->SetEnabled(true); }, Names{}},
      {"the screen narrowed under a scaled canvas",
       [&] {
         // The reference equals the default screen, so the scale is 1 until the screen shrinks. At
         // a quarter of the size both ratios are about 0.25, whatever the match weight: Back then
         // ends near x 50, and the point at 150 misses everything.
         canvas_->SetReferenceResolution({Screen::kDefaultWidth, Screen::kDefaultHeight});
         Screen::SetSize(Screen::kDefaultWidth / 4, Screen::kDefaultHeight / 4);
       },
       [&] {
         // Restoring the size is not enough, since the canvas would go on following the screen;
         // the scale mode is put back as well.
         Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
         canvas_->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
       },
       Names{}},
      {"a new image on top", [&] { MakeImage("Cover", Of(canvas_), {0, 0, 400, 400}); world().WakePending(); },
       [&] { world().Destroy(Of(canvas_)->Find("Cover")->GetGameObject()); }, Names{"Cover", "Front", "Back"}},
  };
  for (const Case& c : cases) {
    // This raycast also builds the walk that the change must make stale. Without it the next
    // raycast would start afresh and prove nothing.
    ASSERT_EQ(HitsAt(point), both) << "before " << c.name;
    c.change();
    EXPECT_EQ(HitsAt(point), c.during) << c.name;
    c.undo();
    EXPECT_EQ(HitsAt(point), both) << "after undoing " << c.name;
    // The frame runs only after the undo has been checked, so it cannot hide a change that failed
    // to reach the raycast.
    world().Step();
  }
  // A destroyed object reads as gone at once, before its memory is freed.
  world().Destroy(back_->GetGameObject());
  EXPECT_EQ(HitsAt(point), frontOnly);
  world().Step();
  EXPECT_EQ(HitsAt(point), frontOnly);
}

}  // namespace
