/*
 * Builds food trays of different lengths on screens of different shapes and checks what the tray
 * camera shows, by projecting world positions into viewport coordinates, where 0 to 1 is the
 * visible range. The order is the same throughout: set the screen size, build the tray, let the
 * world step so the framing is in place, then measure. The fixture holds one tray at a time, so a
 * test that builds several destroys the old root before the next build.
 */
#include "content/foods/FoodTray.h"
#include "content/foods/TrayCameraFraming.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/TagsAndLayers.h"
#include "game/ui/ThreeDScrollBar.h"
#include "tests/support/GameTest.h"

#include <string>
#include <vector>

using game::FoodItemType;

namespace {

struct ScreenShape {
  const char* name;
  int width;
  int height;
};

// Phones from the classic 16:9 to the tall 20:9, a 4:3 tablet and a landscape window.
const ScreenShape kShapes[] = {
    {"540x960", 540, 960}, {"1080x2400", 1080, 2400}, {"450x1000", 450, 1000},
    {"1536x2048 tablet", 1536, 2048}, {"1280x720 landscape", 1280, 720},
};

class TrayFraming : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::TagsAndLayers::Register();
  }
  void TearDown() override {
    // The screen size is shared state outside the test world, so it is put back here and does not
    // carry over into the next test.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    GameTest::TearDown();
  }

  // Takes at most 8 sets, because kinds has eight entries and the index is not checked. Every set
  // is a different food with the number 2.
  void Build(int setCount) {
    const FoodItemType kinds[] = {FoodItemType::Apple,   FoodItemType::Kiwi,       FoodItemType::Donut,
                                  FoodItemType::Sushi1,  FoodItemType::Sushi2,     FoodItemType::Cookies,
                                  FoodItemType::Strawberry, FoodItemType::Pizza};
    std::vector<content::TraySet> sets;
    for (int i = 0; i < setCount; ++i) sets.push_back({kinds[i], 2});
    tray = content::BuildFoodTray(nullptr, sets, content::FoodCatalogue::Default());
    world().WakePending();
    world().Steps(2);
  }

  // The set's whole square (its collider) lies inside the tray camera's view.
  void ExpectWhollySeen(const game::FoodItemSet* set, const std::string& which) const {
    const engine::Vector3 centre = set->GetTransform()->GetPosition();
    // The two points lie 0.45 to either side of the centre, so a set cut off at the left or right
    // edge of the view fails.
    for (float side : {-0.45f, 0.45f}) {
      const engine::Vector3 edge = tray.camera->WorldToViewportPoint(centre + engine::Vector3(side, 0.0f, 0.0f));
      EXPECT_GE(edge.x, 0.0f) << which << " edge " << side;
      EXPECT_LE(edge.x, 1.0f) << which << " edge " << side;
      EXPECT_GE(edge.y, 0.0f) << which;
      EXPECT_LE(edge.y, 1.0f) << which;
    }
  }

  void ScrollTo(float x) {
    engine::Transform* strip = tray.strip->GetTransform();
    engine::Vector3 position = strip->GetPosition();
    position.x = x;
    strip->SetPosition(position);
    // Moves only x, then gives the world one frame to respond. After a change of screen size this
    // is also the frame in which the framing can adapt.
    world().Step();
  }

  content::TrayObjects tray;
};

TEST_F(TrayFraming, TheFirstSetAndTheLastSetAtTheScrollLimitShowWholeOnEveryScreenShapeAlsoAfterAResize) {
  for (int count : {1, 2, 5, 8}) {
    SCOPED_TRACE(std::to_string(count) + " sets");
    engine::Screen::SetSize(1080, 2400);
    Build(count);
    // Read once, before any scrolling, and used for all shapes: a resize is expected to leave the
    // strip's resting place where it was.
    const float rest = tray.strip->GetTransform()->GetPosition().x;
    // The shapes one after the other in the same run: the window is resized while the tray shows.
    for (const ScreenShape& shape : kShapes) {
      SCOPED_TRACE(shape.name);
      engine::Screen::SetSize(shape.width, shape.height);
      ScrollTo(rest);
      ExpectWhollySeen(tray.sets.front(), "first set at rest");
      // The strip moves left to reach later sets, so its limit is the negated clamp value.
      ScrollTo(-tray.strip->negativeXclamp());
      ExpectWhollySeen(tray.sets.back(), "last set at the scroll limit");
      ScrollTo(rest);
    }
    world().Destroy(tray.root);
    world().Step();
  }
}

TEST_F(TrayFraming, TheSetsKeepTheirAuthoredSizeWhereTheViewIsWideEnough) {
  engine::Screen::SetSize(1536, 2048);
  Build(2);
  EXPECT_FLOAT_EQ(tray.camera->GetOrthographicSize(), 0.6f);
  // Framing leaves the strip's scroll limit alone.
  EXPECT_FLOAT_EQ(tray.strip->negativeXclamp(), game::ThreeDScrollBar::ClampFor(2));
}

TEST_F(TrayFraming, ShortTraysStandCentredAndShowTheirTilesAtOneSize) {
  for (const ScreenShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    engine::Screen::SetSize(shape.width, shape.height);
    // Starts afresh for each shape. The tray with one set fills it in and the longer ones must
    // match it, so sizes are compared within a shape and not between shapes.
    float size = 0.0f;
    for (int count = 1; count <= content::TrayCameraFraming::kSameSizeUpTo; ++count) {
      SCOPED_TRACE(std::to_string(count) + " sets");
      Build(count);
      if (count == 1) size = tray.camera->GetOrthographicSize();
      EXPECT_FLOAT_EQ(tray.camera->GetOrthographicSize(), size);
      // The row's ends with the margin the framing keeps beside a set.
      const engine::Vector3 margin(0.5f, 0.0f, 0.0f);
      const float left = tray.camera->WorldToViewportPoint(tray.sets.front()->GetTransform()->GetPosition() - margin).x;
      const float right = tray.camera->WorldToViewportPoint(tray.sets.back()->GetTransform()->GetPosition() + margin).x;
      // Both ends in view means the row fits, and equal gaps then make the sum 1, for example 0.2
      // and 0.8. Otherwise the row must start at 0 and run out on the right. The tolerance keeps
      // rounding from sending an exact fit, 0 and 1, to the wrong branch, though both rules hold
      // for it.
      if (left >= -1e-3f && right <= 1.0f + 1e-3f) {
        EXPECT_NEAR(left + right, 1.0f, 1e-3f) << "a row that fits stands in the middle";
      } else {
        EXPECT_NEAR(left, 0.0f, 1e-3f) << "a longer row starts at the left edge";
      }
      world().Destroy(tray.root);
      world().Step();
    }
  }
}

}  // namespace
