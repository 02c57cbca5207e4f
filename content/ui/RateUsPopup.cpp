/*
 * Builds two hidden pop-ups, the prompt and the thank-you window, below one root object that
 * carries the RateUsPopupManager and the RateUsOffer. The buttons are wired straight to methods of
 * those two components, and the manager is given both window objects to show and hide. Only the
 * canvases are deactivated, so the root and its components stay active while no window is on
 * screen.
 */
#include "content/ui/RateUsPopup.h"

#include "content/ui/PopupKit.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/RateUsOffer.h"
#include "game/progression/RateUsPopupManager.h"

#include <fmt/format.h>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

// Both windows share this order, so neither is ranked above the other; they are meant to be shown
// in turn.
constexpr int kPopupOrder = 40;

// The dimmed screen and the card of one of the two pop-ups; returns the card's face.
engine::Transform* Card(engine::Transform* canvas, const char* title, float height) {
  // Added first so that it is drawn behind the card, which is its sibling.
  popup::Cover("Dim", canvas, palette::Dim);
  engine::Transform* face =
      popup::Panel("Card", canvas, {0.0f, 0.0f}, {860.0f, height}, palette::Peach, 72.0f)->GetTransform();
  // Inner face and ribbon follow the height. For 900 the inner face is 780 high and the ribbon's
  // centre sits at 430, so with its half height of 70 it rises 50 above the card's top edge at
  // 450.
  popup::Panel("CardInner", face, {0.0f, -30.0f}, {800.0f, height - 120.0f}, palette::Cream, 56.0f);
  popup::Panel("Ribbon", face, {0.0f, height * 0.5f - 20.0f}, {640.0f, 140.0f}, palette::Pink, 70.0f);
  popup::Label("Title", face, title, {0.0f, height * 0.5f - 18.0f}, {640.0f, 140.0f}, 64, Color::White(), true)
      ->SetShadow(Color(0.6f, 0.3f, 0.4f, 0.5f), {0.0f, -4.0f});
  return face;
}

// Five stars in boxes 140 wide, side by side from x = -280 to 280 and so centred on the card. They
// are plain labels that take no touches, so the player cannot pick a rating here.
void Stars(engine::Transform* face) {
  for (int i = 0; i < 5; ++i) {
    const float x = -280.0f + 140.0f * static_cast<float>(i);
    popup::Label(fmt::format("Star{}", i), face, "★", {x, 150.0f}, {140.0f, 140.0f}, 120, palette::Gold, true)
        ->SetOutline(Color::Hex(0xE8A317), 4.0f);
  }
}

engine::GameObject* BuildPrompt(engine::Transform* parent, game::RateUsPopupManager& manager, game::RateUsOffer& offer) {
  engine::Canvas* canvas = popup::MakeCanvas(kRateUsPromptName, parent, kPopupOrder);
  engine::Transform* face = Card(canvas->GetTransform(), "喜欢便当日记吗？", 900.0f);
  Stars(face);
  popup::Label("Ask", face, "给我们五星好评吧！", {0.0f, -10.0f}, {760.0f, 80.0f}, 48, palette::Cocoa, true);
  engine::Button* rate =
      popup::MakeButton(kRateUsRateButtonName, face, "去评分", {0.0f, -170.0f}, {460.0f, 130.0f}, palette::Rose);
  // One tap reaches two listeners: the manager handles the rating button, and the offer is told
  // that the player has rated.
  rate->onClick.Add(&manager, &game::RateUsPopupManager::RateUs_Button);
  rate->onClick.Add(&offer, &game::RateUsOffer::OnRated);
  engine::Button* later =
      popup::MakeButton(kRateUsCloseButtonName, face, "以后再说", {0.0f, -320.0f}, {360.0f, 110.0f}, palette::Grey);
  later->onClick.Add(&manager, &game::RateUsPopupManager::RateUsClose_Button);
  canvas->GetGameObject()->SetActive(false);
  return canvas->GetGameObject();
}

// Like the prompt, but the manager also receives the claim button and its feedback, because it
// needs both when the reward is claimed.
engine::GameObject* BuildReward(engine::Transform* parent, game::RateUsPopupManager& manager) {
  engine::Canvas* canvas = popup::MakeCanvas(kRateUsRewardName, parent, kPopupOrder);
  engine::Transform* face = Card(canvas->GetTransform(), "谢谢你的评价！", 820.0f);
  // Rim and coin share a centre; diameters of 200 and 164 leave a ring 18 wide showing. The rim
  // has to be added first or it would cover the coin.
  popup::Panel("CoinRim", face, {0.0f, 110.0f}, {200.0f, 200.0f}, Color::Hex(0xE8A317), 100.0f);
  popup::Panel("Coin", face, {0.0f, 110.0f}, {164.0f, 164.0f}, palette::Gold, 82.0f);
  popup::Label("CoinMark", face, "币", {0.0f, 110.0f}, {164.0f, 164.0f}, 80, Color::Hex(0xB7700E), true);
  // The amount comes from the manager's own constant, so the label changes along with it.
  popup::Label("Coins", face, fmt::format("+{}", game::RateUsPopupManager::kRewardCoins), {0.0f, -60.0f},
               {400.0f, 90.0f}, 72, palette::Rose, true);
  engine::Button* claim =
      popup::MakeButton(kRateUsClaimButtonName, face, "领取", {0.0f, -230.0f}, {420.0f, 130.0f}, palette::Mint);
  claim->onClick.Add(&manager, &game::RateUsPopupManager::ClaimReward_Button);
  manager.claim_Button = claim;
  // Only assembled here: a punch on the button's scale and a coin sound, played through claim_FB.
  auto* claimed = claim->GetGameObject()->AddComponent<engine::Feedback>();
  claimed->AddPart<engine::ScalePunchPart>(claim->GetTransform(), engine::Vector3(0.15f), 0.3f);
  claimed->AddPart<engine::SoundPart>("coin", 0.9f);
  manager.claim_FB = claimed;
  canvas->GetGameObject()->SetActive(false);
  return canvas->GetGameObject();
}

}  // namespace

// Both components must exist before the windows are built, since the buttons bind to them. The
// windows are children of the same root, so they go when it is destroyed and their listeners do
// not outlive their targets.
game::RateUsPopupManager* BuildRateUsPopup(engine::Transform* parent, engine::Button* startScreenButton,
                                           engine::GameObject* startScreen) {
  engine::GameObject* root = engine::World::Current().CreateGameObject("RateUsPopupManager", parent);
  auto* manager = root->AddComponent<game::RateUsPopupManager>();
  auto* offer = root->AddComponent<game::RateUsOffer>();
  offer->startScreen = startScreen;
  manager->canvas_Gobj = BuildPrompt(root->GetTransform(), *manager, *offer);
  manager->rewardCanvas_Gobj = BuildReward(root->GetTransform(), *manager);
  // The start screen button is optional; with null, the prompt simply gets no opener there.
  if (startScreenButton) startScreenButton->onClick.Add(offer, &game::RateUsOffer::OpenFromStartScreen);
  return manager;
}

}  // namespace content
