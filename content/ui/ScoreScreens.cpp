/*
 * Assembles two full-size panels from popup-kit pieces, the in-play header and the fail card. Each
 * builder puts the game-side component on the panel's root first, then makes the labels and stores
 * them in its fields, so the component reaches its texts through those pointers. Both switch the
 * panel off as their last step and return it, which leaves showing it to the caller.
 */
#include "content/ui/ScoreScreens.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ActiveScreenUI.h"
#include "game/ui/FailScreenUI.h"

namespace content {

namespace {
using engine::Color;
namespace palette = popup::palette;
}  // namespace

engine::GameObject* BuildActiveScreen(engine::Transform* screens) {
  engine::GameObject* panel = screens::MakeScreenPanel("ActiveScreen", screens);
  auto* header = panel->AddComponent<game::ActiveScreenUI>();
  engine::Image* pill = popup::Panel("Header", panel->GetTransform(), {0.0f, 0.0f}, {560.0f, 110.0f},
                                     Color(1.0f, 0.97f, 0.93f, 0.92f), 55.0f);
  // Anchored to the middle of the top edge, so the pill stays 140 units below it on a screen of
  // any height. Being 110 high, it starts 85 units down.
  screens::Pin(pill, {0.5f, 1.0f}, {0.0f, -140.0f});
  header->m_Level_Text = popup::Label(kActiveScreenLevelName, pill->GetTransform(), "", {-110.0f, 0.0f},
                                      {300.0f, 100.0f}, 48, palette::Cocoa, true);
  engine::Image* star = popup::Panel("ScoreStar", pill->GetTransform(), {90.0f, 0.0f}, {56.0f, 56.0f}, palette::Gold, 16.0f);
  // The 45 degree turn stands the rounded square on its corner, which makes it a diamond.
  star->GetTransform()->SetLocalRotation(engine::Euler({0.0f, 0.0f, 45.0f}));
  header->m_Score_Text = popup::Label(kActiveScreenScoreName, pill->GetTransform(), "0", {190.0f, 0.0f},
                                      {160.0f, 100.0f}, 52, palette::Rose, true);
  panel->SetActive(false);
  return panel;
}

engine::GameObject* BuildFailScreen(engine::Transform* screens) {
  engine::GameObject* panel = screens::MakeScreenPanel("FailScreen", screens);
  auto* fail = panel->AddComponent<game::FailScreenUI>();
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);
  engine::Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {860.0f, 760.0f}, palette::Peach, 76.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -30.0f}, {800.0f, 640.0f}, palette::Cream, 60.0f);
  popup::Panel("Ribbon", card, {0.0f, 360.0f}, {600.0f, 150.0f}, palette::Lavender, 75.0f);
  popup::Label("Title", card, "再试一次", {0.0f, 362.0f}, {600.0f, 150.0f}, 80, Color::White(), true);
  popup::Label("ScoreCaption", card, "得分", {0.0f, 170.0f}, {600.0f, 80.0f}, 50, palette::Cocoa, true);
  fail->m_FinalScore_Text = popup::Label("FinalScore", card, "0", {0.0f, 40.0f}, {500.0f, 150.0f}, 110, palette::Rose, true);
  fail->m_FinalCoins_Text = popup::Label("FinalCoins", card, "", {0.0f, -70.0f}, {500.0f, 80.0f}, 50, palette::Cocoa, true);
  engine::Button* next = popup::MakeButton("FailContinueButton", card, "继续", {0.0f, -210.0f}, {460.0f, 150.0f}, palette::Rose);
  next->onClick.Add(fail, &game::FailScreenUI::ContinueButtonClicked);
  // The component gets the button as well as the click, so it can reach the button itself.
  fail->m_Continue_Button = next;
  panel->SetActive(false);
  return panel;
}

}  // namespace content
