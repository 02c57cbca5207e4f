// An element scaled to nothing covers no point: it neither takes a tap nor shields what is
// behind it (a button shrunk away by its animation stays out of the player's way).
#include "engine/input/InputSimulator.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

class ScaledToNothing : public ui_test::UiTest {};

TEST_F(ScaledToNothing, CatchesNoTapAndHidesNothing) {
  Canvas* canvas = MakeCanvas("Canvas", 0);
  MakeButton("Back", Of(canvas), {0, 0, 400, 400});
  Button* entry = MakeButton("Entry", Of(canvas), {100, 100, 100, 100});
  Wake();
  const Rect before = entry->GetComponent<RectTransform>()->GetScreenRect();
  const Vector2 middle{before.x + before.width * 0.5f, before.y + before.height * 0.5f};
  InputSimulator sim(world());
  sim.Tap(middle);
  ASSERT_EQ(clicks_, Names{"Entry"});

  entry->GetTransform()->SetLocalScale(Vector3(0.0f));
  const Rect collapsed = entry->GetComponent<RectTransform>()->GetScreenRect();
  const Vector2 point{collapsed.x, collapsed.y};
  std::vector<std::string> under;
  for (GameObject* object : EventSystem::Current().RaycastAll(point)) under.push_back(object->GetName());
  EXPECT_EQ(under, Names{"Back"});
  clicks_.clear();
  sim.Tap(point);
  EXPECT_EQ(clicks_, Names{"Back"});
}

}  // namespace
