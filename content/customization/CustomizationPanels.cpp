/*
 * Builds the interface around the decorating stages: the title ribbon, the panel for choosing a
 * box, the back button and the bar that shows progress. Each builder creates its widgets, pins
 * them to a screen edge, binds the buttons to the flow or to the chooser, and stores the widgets
 * in the fields of the component that drives them. The chooser, the back button and the bar are
 * left hidden at the end, so nothing of them shows until other code activates them.
 */
#include "content/customization/CustomizationPanels.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "content/ui/VideoIcon.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customization/LBCustomizationStageBar.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/customization/SelectLunchBox.h"
#include "game/customization/StageSlotUI.h"

namespace content {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

namespace {

// With a null `punched` the feedback is sound only; otherwise that transform is punched in scale
// too. The feedback object hangs under `parent`, which need not be the thing that is punched.
engine::Feedback* SoundFeedback(const std::string& name, engine::Transform* parent, const char* clip,
                                engine::Transform* punched) {
  auto* feedback = engine::World::Current().CreateGameObject(name, parent)->AddComponent<engine::Feedback>();
  feedback->AddPart<engine::SoundPart>(clip, 0.8f);
  if (punched) feedback->AddPart<engine::ScalePunchPart>(punched, engine::Vector3(0.1f), 0.25f);
  return feedback;
}

// The button is made at a zero position because Pin places it afterwards. Offsets are measured
// from the anchor: {1, 0.5} with {-120, 0} lies 120 inwards from the middle of the right edge.
engine::Button* PinnedButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                             Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
  engine::Button* button = popup::MakeButton(name, parent, caption, {}, size, color);
  screens::Pin(button, anchor, offset);
  return button;
}

}  // namespace

// Hangs 470 below the top edge, under the stage bar's track at 300, so the two have to be moved
// together.
void StageTitle(engine::Transform* panel, const std::string& text) {
  engine::Image* ribbon = popup::Panel("StageTitle", panel, {}, {620.0f, 130.0f}, palette::Lavender, 65.0f);
  screens::Pin(ribbon, {0.5f, 1.0f}, {0.0f, -470.0f});
  popup::Label("StageTitleText", ribbon->GetTransform(), text, {0.0f, 2.0f}, {600.0f, 120.0f}, 64, Color::White(), true)
      ->SetShadow(Color(0.4f, 0.3f, 0.55f, 0.5f), {0.0f, -4.0f});
}

engine::GameObject* BuildBoxChooserPanel(engine::Transform* canvas, game::LunchBoxCustomization& flow) {
  engine::GameObject* panel = screens::MakeScreenPanel("SelectLunchBoxPanel", canvas);
  engine::Transform* t = panel->GetTransform();
  StageTitle(t, "选择餐盒");
  auto* chooser = panel->AddComponent<game::SelectLunchBox>();
  chooser->lunchBoxCustomization_ref = &flow;

  engine::Button* previous = PinnedButton(kPreviousBoxButtonName, t, "<", {0.0f, 0.5f}, {120.0f, 0.0f},
                                          {150.0f, 150.0f}, palette::Sky);
  engine::Button* next = PinnedButton(kNextBoxButtonName, t, ">", {1.0f, 0.5f}, {-120.0f, 0.0f}, {150.0f, 150.0f},
                                      palette::Sky);
  previous->onClick.Add(chooser, &game::SelectLunchBox::PreviousBox_Button_Clicked);
  next->onClick.Add(chooser, &game::SelectLunchBox::NextBox_Button_Clicked);
  chooser->previousBox_Button = previous;
  chooser->nextBox_Button = next;
  // One feedback serves both arrows, so it has no single button to punch and only plays its sound.
  chooser->nextAndpreviousBox_FB = SoundFeedback("NextAndPreviousBox_FB", t, "pop", nullptr);

  // The three buttons that start decorating share one size and one spot, 330 above the bottom
  // edge, so they cover each other when more than one is active. The flow receives all of them and
  // can switch between them; a new size or offset has to be given to all three.
  const Vector2 size{620.0f, 170.0f};
  engine::Button* pay = PinnedButton(kCustomizeByCoinsButtonName, t, "75 金币 装扮", {0.5f, 0.0f}, {0.0f, 330.0f}, size,
                                     palette::Rose);
  pay->onClick.Add(&flow, &game::LunchBoxCustomization::Customize_ByCoins_Button_Clicked);
  engine::Button* watch = PinnedButton(kCustomizeRvButtonName, t, "看视频 免费装扮", {0.5f, 0.0f}, {0.0f, 330.0f}, size,
                                       palette::Mint);
  AddVideoIcon(*watch);
  watch->onClick.Add(&flow, &game::LunchBoxCustomization::Customize_Rv_Button_Clicked);
  engine::Button* notReady = PinnedButton(kCustomizeNoRvButtonName, t, "视频准备中", {0.5f, 0.0f}, {0.0f, 330.0f}, size,
                                          palette::Grey);
  notReady->onClick.Add(&flow, &game::LunchBoxCustomization::Customize_NoRv_Button_Clicked);
  flow.customizeByCoins_Button = pay;
  flow.customize_Rv_Button = watch;
  flow.customize_NoRv_Button = notReady;
  // Punches the not-ready button itself, so the refusal shows on the button that was tapped.
  flow.adNotReady_FB = SoundFeedback("AdNotReady_FB", t, "aww", notReady->GetTransform());
  notReady->GetGameObject()->SetActive(false);
  panel->SetActive(false);
  return panel;
}

// The flow gets the whole group, not the button, so hiding it takes the button and its feedback
// object along.
void BuildBackButton(engine::Transform* canvas, game::LunchBoxCustomization& flow) {
  engine::GameObject* group = screens::MakeScreenPanel("BackButtonGroup", canvas);
  engine::Button* back = PinnedButton(kCustomizeBackButtonName, group->GetTransform(), "返回", {1.0f, 1.0f},
                                      {-150.0f, -130.0f}, {220.0f, 120.0f}, palette::Peach);
  // Replaces the caption colour MakeButton chose. The lookup includes inactive children, and its
  // result is used unchecked, so it relies on MakeButton placing a Text below the button.
  back->GetGameObject()->GetComponentInChildren<engine::Text>(true)->SetColor(palette::Cocoa);
  back->onClick.Add(&flow, &game::LunchBoxCustomization::LBCustomizationExit_Button_Clicked);
  flow.backButton_FB = SoundFeedback("BackButton_FB", group->GetTransform(), "click", back->GetTransform());
  flow.exitButtoncanvas_Gobj = group;
  group->SetActive(false);
}

// The bar component goes on the canvas object, not on the panel it controls, so hiding the panel
// at the end does not deactivate the component's own object.
void BuildStageBar(engine::Transform* canvas) {
  auto* bar = canvas->GetGameObject()->AddComponent<game::LBCustomizationStageBar>();
  engine::GameObject* root = screens::MakeScreenPanel(kStageBarName, canvas);
  engine::Image* track = popup::Panel("StageTrack", root->GetTransform(), {}, {560.0f, 24.0f}, palette::Cream, 12.0f);
  screens::Pin(track, {0.5f, 1.0f}, {0.0f, -300.0f});
  const char* captions[] = {"盒", "色", "贴"};
  for (int i = 0; i < 3; ++i) {
    // The slots are centred at x -240, 0 and 240. Being 120 wide, the outer two reach to 300 on
    // either side, 20 past the ends of the 560 wide track.
    engine::Transform* slotRoot =
        popup::Panel("StageSlot_" + std::to_string(i), track->GetTransform(), {-240.0f + 240.0f * i, 0.0f},
                     {120.0f, 120.0f}, palette::Cream, 60.0f)
            ->GetTransform();
    engine::Image* off = popup::Panel("NotActive", slotRoot, {}, {100.0f, 100.0f}, palette::Grey, 50.0f);
    engine::Image* on = popup::Panel("Active", slotRoot, {}, {100.0f, 100.0f}, palette::Rose, 50.0f);
    // Each look has its own copy of the caption, so the letter stays visible whichever of the two
    // is active.
    for (engine::Image* look : {off, on}) {
      popup::Label("Caption", look->GetTransform(), captions[i], {0.0f, 2.0f}, {100.0f, 100.0f}, 54, Color::White(), true);
    }
    auto* slot = slotRoot->GetGameObject()->AddComponent<game::StageSlotUI>();
    slot->active_Gobj = on->GetGameObject();
    slot->notActive_Gobj = off->GetGameObject();
    // The box is chosen before the bar ever shows; its slot is laid out as done.
    if (i == 0) slot->IsActive();
    else slot->IsNotActive();
    // The slots are added in stage order, box, colour, stickers, so the index in this list is the
    // index of the stage.
    bar->slotUISlots.emplace_back(slot);
  }
  bar->canvas = root;
  root->SetActive(false);
}

}  // namespace content
