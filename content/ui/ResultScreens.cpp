/*
 * Builds the win screen as a dimmed card and fills in the fields its WinScreenUI works with: the
 * coin total, the next button, the coin burst and the update feedback. The next button calls the
 * WinScreenUI, and the burst carries a FlyingCoins whose destination is the counter passed in by
 * the caller. The panel is returned inactive.
 */
#include "content/ui/ResultScreens.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/FlyingCoins.h"
#include "game/ui/WinScreenUI.h"

#include <fmt/format.h>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

// Lays out dim, card, inner face, ribbon and title in drawing order and returns the card, so
// callers place their content relative to its centre. The ribbon at 390 with half height 75
// reaches 465, which is 55 above the card's top edge at 410.
engine::Transform* ResultCard(engine::GameObject* panel, const std::string& title, Color ribbon) {
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);
  engine::Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {860.0f, 820.0f}, palette::Peach, 76.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -30.0f}, {800.0f, 700.0f}, palette::Cream, 60.0f);
  popup::Panel("Ribbon", card, {0.0f, 390.0f}, {600.0f, 150.0f}, ribbon, 75.0f);
  popup::Title("Title", card, title, {0.0f, 392.0f}, {600.0f, 150.0f}, 80);
  return card;
}

}  // namespace

// The counter is not created here, only pointed at as the flight's goal, so it has to be built
// earlier and stay alive as long as this screen.
engine::GameObject* BuildWinScreen(engine::Transform* screens, engine::RectTransform* coinCounter) {
  engine::GameObject* panel = screens::MakeScreenPanel("WinScreen", screens);
  auto* win = panel->AddComponent<game::WinScreenUI>();
  engine::Transform* card = ResultCard(panel, "完成啦！", palette::Rose);
  popup::Label("Caption", card, "获得金币", {0.0f, 180.0f}, {600.0f, 80.0f}, 50, palette::Cocoa, true);
  engine::Image* coin = popup::Panel("Coin", card, {-170.0f, 20.0f}, {130.0f, 130.0f}, palette::Gold, 65.0f);
  // "+0" is only the starting text; the real total is written through m_FinalCoins_Text.
  win->m_FinalCoins_Text =
      popup::Label("FinalCoins", card, "+0", {60.0f, 20.0f}, {320.0f, 150.0f}, 100, palette::Rose, true);

  engine::Button* next = popup::MakeButton("WinNextButton", card, "下一步", {0.0f, -230.0f}, {460.0f, 150.0f}, palette::Rose);
  next->onClick.Add(win, &game::WinScreenUI::NextButtonClicked);
  win->m_Next_Button = next;

  // The coins that fly to the counter on next: a burst that plays when the win screen starts it.
  win->collectiongCoinRePos_Image = coin;
  // A clear parent at the same spot as the coin picture, so the flying coins set out from it. It
  // is made after that picture and therefore drawn over it.
  engine::Image* burst = popup::Panel("WinCoinBurst", card, {-170.0f, 20.0f}, {10.0f, 10.0f}, Color::Clear(), 0.0f);
  auto* flight = burst->GetGameObject()->AddComponent<game::FlyingCoins>();
  flight->destination = coinCounter;
  // Two rows of three around the burst: coin 0 starts at (-50, 0) and coin 5 at (50, 44). At 80
  // across and 50 apart they overlap into a pile.
  for (int i = 0; i < 6; ++i) {
    const Vector2 at{static_cast<float>((i % 3) - 1) * 50.0f, static_cast<float>(i / 3) * 44.0f};
    flight->coins.emplace_back(
        popup::Panel(fmt::format("WinFlyingCoin{}", i), burst->GetTransform(), at, {80.0f, 80.0f}, palette::Gold, 40.0f)
            ->GetRectTransform());
  }
  burst->GetGameObject()->SetActive(false);
  win->collectingCoins_Images = {burst};

  auto* feedback = engine::World::Current().CreateGameObject("CoinsUpdated_FB", panel->GetTransform())
                       ->AddComponent<engine::Feedback>();
  feedback->AddPart<engine::SoundPart>("coin", 0.9f, 0.95f, 1.1f);
  // The punch acts on the card's still coin, not on the ones that fly.
  feedback->AddPart<engine::ScalePunchPart>(coin->GetTransform(), engine::Vector3(0.2f), 0.3f);
  win->coinsUpdated_FB = feedback;
  panel->SetActive(false);
  return panel;
}

}  // namespace content
