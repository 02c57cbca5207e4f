/*
 * Builds three separate guides: the day progress bar, the first box's tutorial with its pointing
 * hand, and the hint pills of regular levels. Each is drawn from popup-kit panels, and a game
 * component on its root receives pointers to the parts it works with. Only the parts below the
 * root are hidden at the end, never the root itself, so the component is not switched off along
 * with what it shows.
 */
#include "content/ui/TutorialScreens.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FirstBoxTutorial.h"
#include "game/core/HandMovement.h"
#include "game/core/NarrativePBSlot.h"
#include "game/core/NarrativeProgressBar.h"
#include "game/core/TutorialRegularLvl.h"

#include <fmt/format.h>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

// 20 - 5 = 15 for the tutorial and 20 - 6 = 14 for the hints: both lie above the channel's in-play
// panels at 5 and below the dimming panels at 20, with the tutorial over the hints.
constexpr int kTutorialOrder = screens::kDimmingPanelsOrder - 5;
constexpr int kHintsOrder = screens::kDimmingPanelsOrder - 6;

// Stacks the three faces of a slot on one centre: the number still to come, the tick and the
// larger current number. Only the first starts visible, and the component gets all three objects
// to switch between.
game::NarrativePBSlot* Slot(int index, engine::Transform* bar, float x) {
  engine::Image* holder = popup::Panel(fmt::format("Slot{}", index), bar, {x, 0.0f}, {96.0f, 96.0f}, Color::Clear(), 0.0f);
  auto* slot = holder->GetGameObject()->AddComponent<game::NarrativePBSlot>();
  engine::Transform* at = holder->GetTransform();
  engine::Image* next = popup::Panel("Next", at, {0.0f, 0.0f}, {76.0f, 76.0f}, palette::Cream, 38.0f);
  // The index counts from 0 and the printed number from 1, so slot 0 reads "1".
  popup::Label("Number", next->GetTransform(), std::to_string(index + 1), {0.0f, 0.0f}, {76.0f, 76.0f}, 40, Color::Hex(0x6E5F58), true);
  engine::Image* done = popup::Panel("Completed", at, {0.0f, 0.0f}, {80.0f, 80.0f}, palette::Mint, 40.0f);
  popup::Label("Tick", done->GetTransform(), "✓", {0.0f, 0.0f}, {80.0f, 80.0f}, 48, Color::White(), true);
  engine::Image* current = popup::Panel("Current", at, {0.0f, 0.0f}, {96.0f, 96.0f}, palette::Rose, 48.0f);
  popup::Label("Number", current->GetTransform(), std::to_string(index + 1), {0.0f, 0.0f}, {96.0f, 96.0f}, 48,
               Color::White(), true);
  slot->nextLevel = next->GetGameObject();
  slot->completedLevel = done->GetGameObject();
  slot->currentLevel = current->GetGameObject();
  done->GetGameObject()->SetActive(false);
  current->GetGameObject()->SetActive(false);
  return slot;
}

// A pointing hand from rounded shapes: palm, a raised index finger and a cuff.
engine::RectTransform* Hand(engine::Transform* parent) {
  // The root is a clear 10-unit square that only carries the position; the shapes hang below it
  // and move along.
  engine::Image* root = popup::Panel(kTutorialHandName, parent, {0.0f, 0.0f}, {10.0f, 10.0f}, Color::Clear(), 0.0f);
  engine::Transform* at = root->GetTransform();
  const Color skin = Color::Hex(0xFFE0C7);
  const Color outline = Color::Hex(0x8D5B4C, 0.9f);
  // The fingertip sits at the rect's centre, so the hand points at the position it is given.
  popup::Panel("Ring", at, {0.0f, 0.0f}, {110.0f, 110.0f}, Color::Hex(0xFFFFFF, 0.45f), 55.0f);
  // Each outline is drawn before its shape and is 12 units larger both ways, which leaves a rim of
  // 6 all round.
  popup::Panel("FingerOutline", at, {0.0f, -70.0f}, {62.0f, 150.0f}, outline, 31.0f);
  popup::Panel("Finger", at, {0.0f, -70.0f}, {50.0f, 138.0f}, skin, 25.0f);
  popup::Panel("PalmOutline", at, {22.0f, -170.0f}, {156.0f, 150.0f}, outline, 56.0f);
  popup::Panel("Palm", at, {22.0f, -170.0f}, {144.0f, 138.0f}, skin, 50.0f);
  for (int i = 0; i < 3; ++i) {
    popup::Panel(fmt::format("Knuckle{}", i), at, {20.0f + 36.0f * static_cast<float>(i), -118.0f}, {34.0f, 46.0f},
               Color::Hex(0xF5C9AE), 17.0f);
  }
  popup::Panel("Cuff", at, {22.0f, -258.0f}, {150.0f, 44.0f}, palette::Sky, 18.0f);
  return root->GetRectTransform();
}

}  // namespace

game::NarrativeProgressBar* BuildNarrativeProgressBar(engine::Transform* screens) {
  // This root stays active; only the day label and the grouped bar are switched off below.
  engine::GameObject* root = engine::CreateUiObject(kNarrativeBarName, screens);
  root->GetComponent<engine::RectTransform>()->Stretch();
  auto* bar = root->AddComponent<game::NarrativeProgressBar>();

  engine::Image* label = popup::Panel(kNarrativeDayLabelName, root->GetTransform(), {0.0f, 0.0f}, {300.0f, 100.0f},
                                    palette::Rose, 50.0f);
  screens::Pin(label, {0.5f, 1.0f}, {0.0f, -560.0f});
  bar->currentNarrative_text =
      popup::Label("DayText", label->GetTransform(), game::NarrativeProgressBar::DayLabel(1), {0.0f, 0.0f},
                   {300.0f, 100.0f}, 56, Color::White(), true);
  bar->currentNarrativeUI_Gobj = label->GetGameObject();

  constexpr float kSpacing = 150.0f;
  // The outer slot centres are one spacing less than the slot count apart. The extra 120 puts 60
  // units beyond each of them, 12 more than half a 96-unit slot.
  engine::Image* group = popup::Panel("GroupedBar", root->GetTransform(), {0.0f, 0.0f},
                                    {kSpacing * (kNarrativeSlots - 1) + 120.0f, 110.0f}, Color(1.0f, 1.0f, 1.0f, 0.35f), 55.0f);
  screens::Pin(group, {0.5f, 1.0f}, {0.0f, -690.0f});
  const float width = kSpacing * (kNarrativeSlots - 1);
  popup::Panel("Track", group->GetTransform(), {0.0f, 0.0f}, {width, 22.0f}, palette::Cream, 11.0f);
  engine::Image* fill = popup::Panel("Fill", group->GetTransform(), {0.0f, 0.0f}, {width, 22.0f}, palette::Mint, 11.0f);
  // As a filled image it can show part of its width from the left while its rect stays as long as
  // the track, so the fill keeps lining up with the slots.
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetFillOrigin(engine::FillOrigin::Left);
  bar->barFill_Image = fill;
  for (int i = 0; i < kNarrativeSlots; ++i) {
    // Slots run from the track's left end to its right end. With five slots, for example, the
    // width would be 600 and the centres -300, -150, 0, 150 and 300. They are added after the
    // fill, so they draw over it, and in day order.
    bar->slots.emplace_back(Slot(i, group->GetTransform(), -width * 0.5f + kSpacing * static_cast<float>(i)));
  }
  bar->groupedBar_Gobj = group->GetGameObject();
  label->GetGameObject()->SetActive(false);
  group->GetGameObject()->SetActive(false);
  return bar;
}

game::FirstBoxTutorial* BuildFirstBoxTutorial(engine::Transform* parent) {
  engine::Canvas* canvas = screens::MakeScreenCanvas("TutorialCanvas", parent, kTutorialOrder);
  engine::GameObject* root = screens::MakeScreenPanel("FirstBoxTutorial", canvas->GetTransform());
  auto* tutorial = root->AddComponent<game::FirstBoxTutorial>();
  engine::GameObject* guide = screens::MakeScreenPanel("TutorialGuide", root->GetTransform());
  tutorial->guide = guide;
  // The caption stays put above the tray while the hand moves.
  engine::Image* pill =
      popup::Panel("Caption", guide->GetTransform(), {0.0f, 0.0f}, {820.0f, 100.0f}, Color::Hex(0x6D4C41, 0.92f), 50.0f);
  screens::Pin(pill, {0.5f, 0.0f}, {0.0f, 760.0f});
  tutorial->caption = popup::Label("Text", pill->GetTransform(), "", {0.0f, 0.0f}, {800.0f, 100.0f}, 46, Color::White(), true);
  engine::RectTransform* hand = Hand(guide->GetTransform());
  // With both anchors in the bottom-left corner, the hand's anchored position counts from that
  // corner of the guide, not from its middle.
  hand->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  tutorial->hand = hand;

  // Sits on the root beside the tutorial rather than on the guide, so hiding the guide does not
  // disable it.
  auto* movement = root->AddComponent<game::HandMovement>();
  movement->HandRect = hand;
  movement->hand = hand->GetGameObject();
  movement->dashText = pill->GetGameObject();
  guide->SetActive(false);
  return tutorial;
}

void BuildRegularLevelHints() {
  static constexpr const char* kHintTexts[] = {"塔可占两格，拖进长长的格子里", "点一下盒子，果汁就立在那里",
                                               "点一下盒子，放下一杯酸奶", "按住在盒子里划动，撒满黑莓"};
  engine::Canvas* canvas = screens::MakeScreenCanvas("RegularLevelHints", nullptr, kHintsOrder);
  auto* tutorial = canvas->GetGameObject()->AddComponent<game::TutorialRegularLvl>();
  // Pointers to the four fields let the loop fill them by index. Their order must match
  // kHintTexts, and the loop's count must match both lists.
  engine::Ref<engine::GameObject>* hints[] = {&tutorial->FoodItemSet1, &tutorial->FoodItemSet2, &tutorial->FoodItemSet3,
                                              &tutorial->FoodItemSet4};
  for (int i = 0; i < 4; ++i) {
    engine::Image* pill = popup::Panel(fmt::format("FoodItemSet{}Hint", i + 1), canvas->GetTransform(), {0.0f, 0.0f},
                                     {820.0f, 110.0f}, Color::Hex(0x6D4C41, 0.8f), 55.0f);
    // All four pills share this one place, so two shown together would cover each other.
    screens::Pin(pill, {0.5f, 1.0f}, {0.0f, -640.0f});
    popup::Label("Text", pill->GetTransform(), kHintTexts[i], {0.0f, 0.0f}, {800.0f, 110.0f}, 48, Color::White(), true);
    pill->GetGameObject()->SetActive(false);
    *hints[i] = pill->GetGameObject();
  }
}

}  // namespace content
