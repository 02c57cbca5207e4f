/*
 * Checks toggles, button tints and the draw list as a player would meet them. Input goes through
 * the simulator, and the results are read back from the widgets, from a listener that records
 * toggle events, or from the items the renderer collects. Scenes are wired up before Wake, because
 * listeners subscribe when they are enabled. The tint case also adds a button and its image to an
 * object that is already awake.
 */
#include "engine/input/InputSimulator.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

using Widgets = ui_test::UiTest;
using Names = std::vector<std::string>;

// Hears a toggle the way a settings panel does.
class ToggleListener : public Behaviour {
 public:
  // Must be set before the listener is enabled, since OnEnable and OnDisable both reach through it
  // without a check.
  Toggle* toggle = nullptr;
  std::vector<bool> values;

 protected:
  void OnEnable() override { toggle->onValueChanged.Add(this, &ToggleListener::Changed); }
  void OnDisable() override { toggle->onValueChanged.Remove(this, &ToggleListener::Changed); }

 private:
  void Changed(bool on) { values.push_back(on); }
};

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsMarkOnlyWhenOn) {
  Canvas* canvas = MakeCanvas("Settings");
  GameObject* object = Place("Music Toggle", Of(canvas), {0, 0, 100, 100});
  object->AddComponent<Image>();
  auto* toggle = object->AddComponent<Toggle>();
  auto* mark = Place("Checkmark", object->GetTransform(), {10, 10, 80, 80})->AddComponent<Image>();
  toggle->SetGraphic(mark);
  auto* listener = MakeObject("panel")->AddComponent<ToggleListener>();
  listener->toggle = toggle;
  Wake();

  InputSimulator sim(world());
  sim.Tap({50, 50});  // on the check mark: it presses the toggle it sits in
  // The toggle starts switched on, so the first tap turns it off and hides the mark with it.
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(mark->IsEnabled());
  sim.Tap({50, 50});  // the hidden mark no longer catches the touch; the background does
  toggle->SetIsOn(true);  // no change, no event
  // Switches the toggle off and hides the mark, yet adds nothing to the listener's values.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark->IsEnabled());
  toggle->SetInteractable(false);
  sim.Tap({50, 50});
  toggle->Click();
  // Only the two taps made while unlocked were heard: off, then on. The locked tap and Click
  // changed nothing, so the toggle keeps the off state set silently.
  EXPECT_EQ(listener->values, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(Widgets, ButtonTintFollowsPressAndLock) {
  Canvas* canvas = MakeCanvas("HUD");
  Button* button = MakeButton("Play", Of(canvas), {0, 0, 100, 100});
  auto* image = button->GetComponent<Image>();
  image->SetColor(Color(1, 0.5f, 0, 1));
  Wake();

  EXPECT_EQ(image->GetTintedColor(), Color(1, 0.5f, 0, 1));
  InputSimulator sim(world());
  sim.Press({50, 50});
  world().Step();
  // The pressed tint multiplies the image's own colour: 1 * 0.78 and 0.5 * 0.78 = 0.39.
  EXPECT_EQ(image->GetTintedColor(), Color(0.78f, 0.39f, 0, 1));
  sim.Release();
  world().Step();
  auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  // A lock on the canvas's group reaches the button below it, without a Step in between, and also
  // halves the alpha.
  EXPECT_EQ(image->GetTintedColor(), Color(0.78f, 0.39f, 0, 0.5f));

  // Built on a live canvas with the button before its image: the image is still its target.
  GameObject* late = Place("Late", Of(canvas), {200, 0, 100, 100});
  Wake();
  auto* lateButton = late->AddComponent<Button>();
  auto* lateImage = late->AddComponent<Image>();
  EXPECT_EQ(lateButton->GetTargetGraphic(), lateImage);
  // Late sits under the same locked group, so its white image shows the locked tint straight away.
  EXPECT_EQ(lateImage->GetTintedColor(), Color(0.78f, 0.78f, 0.78f, 0.5f));
}

TEST_F(Widgets, DrawListIsBackToFrontWithFinalRectsColoursAndFill) {
  Screen::SetSize(1080, 2400);
  // Made first but sorted at 10, so its icon must still come after everything on the HUD.
  Canvas* popup = MakeCanvas("Popup Canvas", 10);
  Canvas* hud = MakeCanvas("HUD", 0);
  hud->SetReferenceResolution({540, 1200});  // two pixels per unit on this screen

  auto* bar = MakeImage("Progress", Of(hud), {10, 20, 100, 10});
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(1.7f);  // clamped
  bar->SetFillAmount(0.25f);
  auto* panel = MakeImage("Panel", Of(hud), {0, 0, 60, 40});
  panel->SetCornerRadius(30);  // no more than half the shorter side
  auto* title = Place("Title", Of(hud), {0, 100, 200, 50})->AddComponent<Text>();
  title->SetText("第1天");
  title->SetFontSize(36);
  title->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
  MakeImage("Invisible", Of(hud), {0, 0, 10, 10})->SetColor(Color::Clear());

  GameObject* dialog = Place("Dialog", Of(popup), {100, 100, 300, 300});
  // The dialog has no image and yields no item of its own; its alpha shows up in the icon's
  // colour.
  dialog->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* icon = MakeImage("Icon", dialog->GetTransform(), {0, 0, 50, 25});
  icon->SetSprite(Sprite::Create(std::make_shared<Texture>(40, 40)));
  icon->SetPreserveAspect(true);
  icon->GetTransform()->SetLocalEulerAngles({0, 0, 30});
  Wake();

  std::vector<UiDrawItem> items;
  UiRenderer::Collect(items);
  Names order;
  for (const UiDrawItem& item : items) order.push_back(item.object->GetName());
  // Invisible is missing because a fully clear colour draws nothing.
  ASSERT_EQ(order, (Names{"Progress", "Panel", "Title", "Icon"}));

  // The HUD doubles every unit, so {10, 20, 100, 10} becomes {20, 40, 200, 20}.
  EXPECT_EQ(items[0].rect, (Rect{20, 40, 200, 20}));
  EXPECT_EQ(items[0].fillAmount, 0.25f);
  EXPECT_EQ(items[0].fillOrigin, FillOrigin::Left);
  EXPECT_EQ(items[1].fillAmount, 1.0f);
  // The panel is 60 x 40 units, so the radius of 30 is cut to 20 units, which is 40 pixels.
  EXPECT_EQ(items[1].cornerRadius, 40.0f);
  EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(items[2].text, "第1天");
  EXPECT_EQ(items[2].fontSize, 72.0f);
  EXPECT_EQ(items[3].sortingOrder, 10);
  EXPECT_EQ(items[3].color, Color(1, 1, 1, 0.5f));
  // The dialog's corner is at 100, and the spare 25 units of width are split, giving x 112.5. The
  // rect is reported unrotated, with the angle kept apart.
  EXPECT_EQ(items[3].rect, (Rect{112.5f, 100, 25, 25}));  // square sprite centred in 50 x 25
  EXPECT_NEAR(items[3].rotation, 30.0f, 1e-3f);
}

}  // namespace
