/*
 * Checks where anchors, pivots, local scale and the canvas scaler put rects on the screen. The
 * main case builds one set of objects, then changes the screen size and match weight and compares
 * each screen rect with a table worked out beforehand. The other cases cover the scaler's blend
 * between width and height, its refusal of a bad reference size, and the link between a
 * transform's local position and the anchored position.
 */
#include "engine/render/Screen.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

using UiLayout = ui_test::UiTest;

// match weighs the scaler from width (0) to height (1), and scale is the factor it should give.
// Rects are in screen pixels from the bottom-left corner. For the phone matched by height, 2400 /
// 1920 = 1.25, so the 200 x 100 corner box becomes 250 x 125, and its x is 1080 - 20 * 1.25 - 250
// = 805.
struct ScreenCase {
  const char* name;
  int width, height;
  float match;
  float scale;
  Rect topRight, panel, panelChild, popped;
};

// A reference-resolution canvas (1080 x 1920) on a tall phone and a 3:4 tablet.
const ScreenCase kScreens[] = {
    {"phone, match width", 1080, 2400, 0.0f, 1.0f,
     {860, 2270, 200, 100}, {50, 100, 980, 2200}, {390, 140, 300, 80}, {440, 1100, 200, 200}},
    {"phone, match height", 1080, 2400, 1.0f, 1.25f,
     {805, 2237.5f, 250, 125}, {62.5f, 125, 955, 2150}, {352.5f, 175, 375, 100}, {415, 1075, 250, 250}},
    {"tablet, match width", 2160, 2880, 0.0f, 2.0f,
     {1720, 2620, 400, 200}, {100, 200, 1960, 2480}, {780, 280, 600, 160}, {880, 1240, 400, 400}},
};

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(UiLayout, AnchorsPivotAndScalerPlaceRectsOnEachScreen) {
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->SetReferenceResolution({1080, 1920});

  auto* topRight = CreateUiObject("Coins", Of(canvas))->GetComponent<RectTransform>();
  topRight->SetAnchors({1, 1}, {1, 1});
  topRight->SetPivot({1, 1});
  topRight->SetSizeDelta({200, 100});
  // Anchor and pivot are both the top-right corner, so negative offsets push the box inwards.
  topRight->SetAnchoredPosition({-20, -30});

  auto* panel = CreateUiObject("Panel", Of(canvas))->GetComponent<RectTransform>();
  panel->Stretch(50, 100, 50, 100);

  // A plain object between the panel and its child passes the panel's rect through.
  GameObject* group = world().CreateGameObject("Group", panel->GetTransform());
  auto* child = CreateUiObject("Play Button", group->GetTransform())->GetComponent<RectTransform>();
  child->SetAnchors({0.5f, 0}, {0.5f, 0});
  child->SetPivot({0.5f, 0});
  child->SetSizeDelta({300, 80});
  child->SetAnchoredPosition({0, 40});

  // Anchors and pivot are left at their defaults, which the expected rects put at the centre: 100
  // units scaled by 2 give 440..640 on the 1080 wide phone.
  auto* popped = CreateUiObject("Popup", Of(canvas))->GetComponent<RectTransform>();
  popped->SetSizeDelta({100, 100});
  popped->GetTransform()->SetLocalScale({2, 2, 1});
  Wake();

  // Nothing is rebuilt, woken or stepped between screens, so each rect has to follow the new size
  // and match by itself.
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    Screen::SetSize(screen.width, screen.height);
    canvas->SetMatchWidthOrHeight(screen.match);
    EXPECT_NEAR(canvas->ScaleFactor(), screen.scale, 1e-5f);
    ExpectRect(topRight->GetScreenRect(), screen.topRight, "top-right corner");
    ExpectRect(panel->GetScreenRect(), screen.panel, "stretched panel");
    ExpectRect(child->GetScreenRect(), screen.panelChild, "bottom-centre of the panel");
    ExpectRect(popped->GetScreenRect(), screen.popped, "scaled about its pivot");
  }
}

TEST_F(UiLayout, ScalerBlendsWidthAndHeightInBetween) {
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetMatchWidthOrHeight(0.5f);
  Screen::SetSize(2160, 2880);  // twice as wide, 1.5 times as tall
  // The blend is geometric, 2^0.5 * 1.5^0.5 = sqrt(3), about 1.732, and not the plain average of
  // 1.75.
  EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(3.0f), 1e-5f);
  EXPECT_NEAR(canvas->CanvasSize().x, 2160 / std::sqrt(3.0f), 1e-3f);

  LogCapture log;
  // A zero width would mean dividing by zero, so the size is refused with a logged message and the
  // earlier scale stays in force.
  canvas->SetReferenceResolution({0, 1920});
  EXPECT_TRUE(log.Contains("not positive"));
  EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(3.0f), 1e-5f);
}

TEST_F(UiLayout, AnchoredPositionIsTheTransformsLocalPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = Place("Panel", Of(canvas), {100, 200, 50, 50});
  Wake();
  // An animation sliding the panel moves its transform; the layout follows.
  panel->GetTransform()->SetLocalPosition({130, 200, 0});
  EXPECT_EQ(panel->GetComponent<RectTransform>()->GetScreenRect(), (Rect{130, 200, 50, 50}));
  EXPECT_EQ(panel->GetComponent<RectTransform>()->GetAnchoredPosition(), Vector2(130, 200));
}

}  // namespace
