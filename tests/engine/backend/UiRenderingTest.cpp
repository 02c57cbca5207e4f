/*
 * Draws UI through the backend and reads pixels of the finished frame to check shapes, stacking,
 * fading, button looks, the overlay and text. Each test builds its canvases first, then calls
 * Frame and samples points chosen to lie inside or just outside an edge. Positions count from the
 * bottom left, in the same pixels for placing, touching and sampling.
 */
#include "tests/engine/backend/RenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace backend_test {
namespace {

class UiRendering : public RenderTest {};

TEST_F(UiRendering, RoundedPanelsCutTheirCornersAndRadialFillsSweepFromTheTop) {
  Canvas* canvas = MakeCanvas();
  auto* panel = Place("Panel", canvas->GetTransform(), {10, 300, 120, 120})->AddComponent<Image>();
  panel->SetColor(Color(1, 0, 0));
  panel->SetCornerRadius(40);
  auto* clock = Place("Clock", canvas->GetTransform(), {140, 300, 120, 120})->AddComponent<Image>();
  clock->SetColor(Color(0, 0, 1));
  clock->SetType(ImageType::Filled);
  clock->SetFillMethod(FillMethod::Radial360);
  clock->SetFillOrigin(FillOrigin::Top);
  clock->SetFillAmount(0.25f);

  // The backdrop is cream: red and blue shapes show in the green and red channels.
  const FrameImage image = Frame();
  EXPECT_LT(At(image, 70, 360).g, 30) << "panel centre";
  // The corner's arc is centred on (50, 340) with radius 40; this point is about 54 away from it,
  // so it is outside the panel though inside its rect.
  EXPECT_GT(At(image, 12, 302).g, 200) << "the rounded corner is cut away";
  EXPECT_LT(At(image, 15, 360).g, 30) << "the straight edge is not";
  // The clock's centre is (200, 360). This sample is 30 right and 40 up from it, within the 90
  // degrees that 0.25 fills; the next two lie in quarters the sweep has not reached.
  EXPECT_LT(At(image, 230, 400).r, 30) << "first quarter clockwise from the top is filled";
  EXPECT_GT(At(image, 170, 400).r, 200) << "the top-left quarter is not";
  EXPECT_GT(At(image, 230, 330).r, 200) << "nor the bottom-right one";
}

TEST_F(UiRendering, LaterSortOrdersDrawOnTopAndCanvasGroupsFade) {
  // The higher sort order is created first, so drawing in order of creation would fail the test.
  Canvas* top = MakeCanvas(5);
  Canvas* bottom = MakeCanvas(1);
  Place("Top", top->GetTransform(), {0, 0, 100, 100})->AddComponent<Image>()->SetColor(Color(0, 1, 0));
  Place("Bottom", bottom->GetTransform(), {0, 0, 200, 200})->AddComponent<Image>()->SetColor(Color(1, 0, 0));
  FrameImage image = Frame();
  EXPECT_GT(At(image, 50, 50).g, 240);
  EXPECT_GT(At(image, 150, 150).r, 240);

  // The group sits on the canvas's own object and fades the image below it: half green over full
  // red gives about 128 in both channels.
  top->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  image = Frame();
  const Pixel blended = At(image, 50, 50);
  EXPECT_NEAR(blended.g, 128, 20);
  EXPECT_NEAR(blended.r, 128, 20);
}

TEST_F(UiRendering, ButtonsShowTheirPressedAndDisabledLooks) {
  Canvas* canvas = MakeCanvas();
  GameObject* object = Place("Button", canvas->GetTransform(), {50, 200, 160, 80});
  object->AddComponent<Image>()->SetColor(Color(0.2f, 0.6f, 1.0f));
  auto* button = object->AddComponent<Button>();
  InputSimulator finger(world());
  const Pixel normal = At(Frame(), 130, 240);

  // The finger stays down through the next Frame, at the centre of the button's rect, which is
  // also the pixel sampled.
  finger.Press({130, 240});
  const Pixel pressed = At(Frame(), 130, 240);
  EXPECT_LT(pressed.Luma() + 20, normal.Luma()) << "a held button darkens";
  finger.Release();
  // A frame with the finger up comes before the button is disabled, so the disabled look is not
  // sampled from a held button.
  Frame();

  button->SetInteractable(false);
  const Pixel disabled = At(Frame(), 130, 240);
  // The normal colour has red near 51 and blue at 255, so letting the cream through raises red and
  // lowers blue.
  EXPECT_LT(disabled.b + 40, normal.b) << "a locked button is greyed and half see-through over the cream";
  EXPECT_GT(disabled.r, normal.r + 40);
}

TEST_F(UiRendering, TheOverlayIsDrawnAboveTheTopmostCanvas) {
  Canvas* canvas = MakeCanvas(32767);
  Place("Top", canvas->GetTransform(), {0, 0, kWidth, kHeight})->AddComponent<Image>()->SetColor(Color(1, 0, 0));
  backend_->SetOverlay([](OverlayPainter& painter) {
    painter.FillRoundedRect({20, 20, 100, 100}, Color(0, 0, 1), 10);
  });
  const FrameImage image = Frame();
  // The image is already taken, so the painter can go before the checks.
  backend_->SetOverlay(nullptr);
  EXPECT_GT(At(image, 70, 70).b, 240);
  EXPECT_LT(At(image, 70, 70).r, 20);
  EXPECT_GT(At(image, 200, 300).r, 240) << "the canvas shows around it";
}

TEST_F(UiRendering, TextIsDrawnInChineseAndEnglishWithOutline) {
  Canvas* canvas = MakeCanvas();
  auto* background = Place("Back", canvas->GetTransform(), {0, 0, kWidth, kHeight})->AddComponent<Image>();
  background->SetColor(Color::Hex(0xFFF3E0));
  auto* label = Place("Label", canvas->GetTransform(), {10, 200, 250, 80})->AddComponent<Text>();
  label->SetFontSize(36);
  label->SetColor(Color::Hex(0x5A4038));
  label->SetOutline(Color::White(), 3);
  const Rect area{10, 200, 250, 80};

  // The frame with an empty label is the baseline; whatever differs in the second frame comes from
  // the text.
  label->SetText("");
  const FrameImage blank = Frame();
  label->SetText("便当日 Bento");
  const FrameImage written = Frame();
  // Three ideographs and five letters; the space adds no glyph.
  EXPECT_EQ(backend_->LastFrameStats().glyphs, 8 * 2) << "eight glyphs, drawn as outline and fill";
  EXPECT_GT(DifferingPixels(blank, written, area), 600) << "glyph strokes cover the label";
  EXPECT_EQ(DifferingPixels(blank, written, {10, 20, 250, 100}), 0) << "nothing outside the label changes";

  int darkInk = 0;
  for (int y = 200; y < 280; ++y) {
    // No channel of the text colour is above 90, while the outline and the background are nearly
    // white, so only the fill of the strokes falls below 110.
    for (int x = 10; x < 260; ++x) darkInk += At(written, x, y).Luma() < 110 ? 1 : 0;
  }
  EXPECT_GT(darkInk, 150) << "the strokes are in the text colour";
}

}  // namespace
}  // namespace backend_test
