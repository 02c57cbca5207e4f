/*
 * Builds the screen shown when a lunch is finished: the card with stars, faces and payout, the
 * buttons, the coins that fly to the counter, and the feedbacks for these events.
 * BuildCelebrationScreen creates the CelebrationScreenUI first, then fills its fields as the
 * pieces are made and binds the button clicks to its methods. Stars, faces, buttons, coin burst
 * and the panel itself start hidden, so what appears and when is left to that component. Creation
 * order matters throughout, since later panels are drawn over earlier ones.
 */
#include "content/ui/CelebrationScreen.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SetActivePart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/FlyingCoins.h"
#include "game/ui/CelebrationScreenUI.h"
#include "game/ui/LevelStar.h"

#include <fmt/format.h>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

// Gives the feedback an object of its own, so several can hang under one parent and still be told
// apart by name.
engine::Feedback* MakeFeedback(const std::string& name, engine::Transform* parent) {
  return engine::World::Current().CreateGameObject(name, parent)->AddComponent<engine::Feedback>();
}

// A round face drawn from panels: eyes and a mouth in one of a few moods.
engine::GameObject* Emoji(int mood, engine::Transform* parent) {
  // The faces share one spot on the card, so only one should be active at a time. The radius is
  // half the side, which makes the panel a circle.
  engine::Image* face = popup::Panel(fmt::format("Emoji{}", mood), parent, {0.0f, 150.0f}, {230.0f, 230.0f},
                                     palette::Butter, 115.0f);
  engine::Transform* at = face->GetTransform();
  popup::Panel("Cheek_L", at, {-70.0f, -20.0f}, {50.0f, 30.0f}, Color(0.97f, 0.6f, 0.68f, 0.8f), 15.0f);
  popup::Panel("Cheek_R", at, {70.0f, -20.0f}, {50.0f, 30.0f}, Color(0.97f, 0.6f, 0.68f, 0.8f), 15.0f);
  switch (mood) {
    case 0:  // a wide smile
      popup::Panel("Eye_L", at, {-45.0f, 30.0f}, {30.0f, 42.0f}, palette::Cocoa, 15.0f);
      popup::Panel("Eye_R", at, {45.0f, 30.0f}, {30.0f, 42.0f}, palette::Cocoa, 15.0f);
      popup::Panel("Mouth", at, {0.0f, -50.0f}, {110.0f, 50.0f}, palette::Rose, 25.0f);
      break;
    case 1:  // happy closed eyes and an open laugh
      popup::Panel("Eye_L", at, {-45.0f, 30.0f}, {50.0f, 14.0f}, palette::Cocoa, 7.0f);
      popup::Panel("Eye_R", at, {45.0f, 30.0f}, {50.0f, 14.0f}, palette::Cocoa, 7.0f);
      popup::Panel("Mouth", at, {0.0f, -45.0f}, {80.0f, 80.0f}, palette::Rose, 40.0f);
      break;
    // Catches mood 2 and any other number, so an unexpected mood still gets a complete face.
    default: {  // star eyes
      for (float x : {-48.0f, 48.0f}) {
        engine::Image* eye = popup::Panel(x < 0 ? "Eye_L" : "Eye_R", at, {x, 30.0f}, {48.0f, 48.0f}, palette::Gold, 12.0f);
        // Turned by 45 degrees the square stands on its corner and reads as a star; tip to tip it
        // is about 68 units, less the rounding, instead of 48.
        eye->GetTransform()->SetLocalRotation(engine::Euler({0.0f, 0.0f, 45.0f}));
      }
      popup::Panel("Mouth", at, {0.0f, -50.0f}, {90.0f, 36.0f}, palette::Rose, 18.0f);
      break;
    }
  }
  face->GetGameObject()->SetActive(false);
  return face->GetGameObject();
}

game::LevelStar* Star(int index, engine::Transform* parent, Vector2 position, float size) {
  // A clear panel that is never turned itself; it holds the slot, the gold star and the feedback
  // at one place, so the star can be moved as a whole.
  engine::GameObject* holder =
      popup::Panel(fmt::format("LevelStar{}", index), parent, position, {size, size}, Color::Clear(), 0.0f)->GetGameObject();
  auto* star = holder->AddComponent<game::LevelStar>();
  // The empty slot stays; the gold star on it is what the feedback reveals.
  popup::Panel("Slot", holder->GetTransform(), {0.0f, 0.0f}, {size, size}, Color(0.85f, 0.78f, 0.72f, 0.6f), size * 0.28f)
      ->GetTransform()
      ->SetLocalRotation(engine::Euler({0.0f, 0.0f, 45.0f}));
  // Same place, size and turn as the slot but created later, so once active it covers the slot
  // completely.
  engine::Image* gold = popup::Panel("Star", holder->GetTransform(), {0.0f, 0.0f}, {size, size}, palette::Gold, size * 0.28f);
  gold->GetTransform()->SetLocalRotation(engine::Euler({0.0f, 0.0f, 45.0f}));
  // A child of the gold star, so it is hidden, shown, turned and punched along with it.
  popup::Panel("Glint", gold->GetTransform(), {-size * 0.12f, size * 0.12f}, {size * 0.3f, size * 0.3f},
               Color(1.0f, 0.98f, 0.85f, 0.95f), size * 0.15f);
  // Only the gold is switched off. The holder stays active, which keeps the slot in view and the
  // feedback on it usable.
  gold->GetGameObject()->SetActive(false);
  star->star_Gobj = gold->GetGameObject();
  engine::Feedback* reveal = MakeFeedback("StarShow_FB", holder->GetTransform());
  // Waking the star comes before the punch and the chime, as a punch on a hidden star would not be
  // seen.
  reveal->AddPart<engine::SetActivePart>(std::vector<engine::GameObject*>{gold->GetGameObject()},
                                         std::vector<engine::GameObject*>{});
  reveal->AddPart<engine::ScalePunchPart>(gold->GetTransform(), engine::Vector3(0.45f), 0.35f);
  // The last two numbers rise with the index: 0.90 to 0.95 for star 0, 1.00 to 1.05 for star 1 and
  // 1.10 to 1.15 for star 2. The ranges do not overlap, so the three chimes stay distinct.
  reveal->AddPart<engine::SoundPart>("chime", 0.8f, 0.9f + 0.1f * static_cast<float>(index),
                                     0.95f + 0.1f * static_cast<float>(index));
  star->starShow_FB = reveal;
  return star;
}

}  // namespace

// `coinCounter` belongs to the caller and is not changed here; it is only handed to the flying
// coins as their destination.
game::CelebrationScreenUI* BuildCelebrationScreen(engine::Transform* parent, engine::RectTransform* coinCounter) {
  engine::Canvas* canvas = screens::MakeScreenCanvas("CelebrationCanvas", parent, screens::kCelebrationOrder);
  engine::GameObject* panel = screens::MakeScreenPanel("CelebrationScreen", canvas->GetTransform());
  auto* screen = panel->AddComponent<game::CelebrationScreenUI>();
  // Made first, so it lies behind the card and the skip button.
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);

  engine::Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 120.0f}, {900.0f, 1080.0f}, palette::Peach, 80.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -30.0f}, {840.0f, 960.0f}, palette::Cream, 64.0f);
  popup::Panel("Ribbon", card, {0.0f, 520.0f}, {660.0f, 150.0f}, palette::Rose, 75.0f);
  popup::Label("Title", card, "午餐完成！", {0.0f, 522.0f}, {660.0f, 150.0f}, 80, Color::White(), true)
      ->SetShadow(Color(0.55f, 0.22f, 0.32f, 0.5f), {0.0f, -5.0f});

  // Left to right, with the list position equal to the star's index. The middle star is larger and
  // sits 40 units higher.
  screen->levelStars = {Star(0, card, {-220.0f, 330.0f}, 120.0f), Star(1, card, {0.0f, 370.0f}, 160.0f),
                        Star(2, card, {220.0f, 330.0f}, 120.0f)};
  // A face's place in the list is its mood number, so emojies[1] is the laughing one.
  for (int mood = 0; mood < 3; ++mood) screen->emojies.emplace_back(Emoji(mood, card));

  popup::Label("Caption", card, "获得金币", {0.0f, -40.0f}, {600.0f, 80.0f}, 50, palette::Cocoa, true);
  engine::Image* coin = popup::Panel("Coin", card, {-150.0f, -160.0f}, {120.0f, 120.0f}, palette::Gold, 60.0f);
  // The "0" is a placeholder until the screen writes the payout. The field must be set before
  // coinsMultiplied_FB is built below, which takes its transform.
  screen->rewardedCoins_text =
      popup::Label(kCelebrationPayoutTextName, card, "0", {70.0f, -160.0f}, {320.0f, 150.0f}, 100, palette::Rose, true);

  // The offer: a video triples the payout; the grey twin stands in while no video is ready.
  engine::Button* rv = popup::MakeButton(kCelebrationRvButtonName, card, "看视频 ×3", {0.0f, -330.0f},
                                         {560.0f, 150.0f}, palette::Mint);
  rv->onClick.Add(screen, &game::CelebrationScreenUI::ClaimMultiplier_Button_RV_Clicked);
  engine::Image* badge = popup::Panel("VideoBadge", rv->GetTransform(), {-230.0f, 55.0f}, {90.0f, 60.0f}, palette::Rose, 20.0f);
  popup::Label("Play", badge->GetTransform(), "▶", {4.0f, 0.0f}, {90.0f, 60.0f}, 36, Color::White(), true);
  // Has the same place, size and caption as the mint button, so swapping one for the other moves
  // nothing. It has a click handler of its own, so a tap on it is answered differently.
  engine::Button* noRv = popup::MakeButton(kCelebrationNoRvButtonName, card, "看视频 ×3", {0.0f, -330.0f},
                                           {560.0f, 150.0f}, palette::Grey);
  noRv->onClick.Add(screen, &game::CelebrationScreenUI::ClaimMultiplier_Button_NORV_Clicked);
  // Placed on the panel, not the card, so its position counts from the panel's centre. The card's
  // lower edge is at 120 - 540 = -420 and the button's top at -560, which leaves a gap of 140.
  engine::Button* skip = popup::MakeButton(kCelebrationSkipButtonName, panel->GetTransform(), "直接领取",
                                           {0.0f, -620.0f}, {420.0f, 120.0f}, palette::Rose);
  skip->onClick.Add(screen, &game::CelebrationScreenUI::Skip_Button_Clicked);
  screen->claimMultipler_button_RV = rv;
  screen->claimMultipler_button_NoRV = noRv;
  screen->skip_button = skip;
  // All three wait for the screen to choose; with both offers active, one would cover the other.
  for (engine::Button* button : {rv, noRv, skip}) button->GetGameObject()->SetActive(false);

  // The coins that fly to the counter once the payout is committed.
  screen->collectiongCoinRePos_Image = coin;
  // Sits exactly on the payout coin, so the flight seems to start from it. The panel is clear and
  // only serves as a parent for the eight coins.
  engine::Image* burst = popup::Panel("CelebrationCoinBurst", card, {-150.0f, -160.0f}, {10.0f, 10.0f}, Color::Clear(), 0.0f);
  auto* flight = burst->GetGameObject()->AddComponent<game::FlyingCoins>();
  flight->destination = coinCounter;
  for (int i = 0; i < 8; ++i) {
    // Two rows of four, centred in x: the columns fall at -69, -23, 23 and 69. The whole-number
    // division i / 4 picks the row, so coin 6 stands at (23, 44).
    const Vector2 at{static_cast<float>((i % 4) - 1.5f) * 46.0f, static_cast<float>(i / 4) * 44.0f};
    flight->coins.emplace_back(popup::Panel(fmt::format("CelebrationFlyingCoin{}", i), burst->GetTransform(), at,
                                            {80.0f, 80.0f}, palette::Gold, 40.0f)
                                   ->GetRectTransform());
  }
  // Hides the eight coins through their parent; they stay active themselves, so waking the burst
  // shows them together.
  burst->GetGameObject()->SetActive(false);
  // Lists the burst alone, since its coins follow it.
  screen->collectingCoins_Images = {burst};

  engine::Feedback* clicked = MakeFeedback("ButtonClicked_FB", panel->GetTransform());
  clicked->AddPart<engine::SoundPart>("pop", 0.8f);
  screen->buttonClicked_FB = clicked;
  engine::Feedback* multiplied = MakeFeedback("CoinsMultiplied_FB", panel->GetTransform());
  multiplied->AddPart<engine::SoundPart>("success", 0.9f);
  multiplied->AddPart<engine::ScalePunchPart>(screen->rewardedCoins_text->GetTransform(), engine::Vector3(0.5f), 0.4f);
  screen->coinsMultiplied_FB = multiplied;
  engine::Feedback* notReady = MakeFeedback("AdNotReady_FB", panel->GetTransform());
  // The negative amount makes the button shrink for a moment, a refusal in contrast to the growing
  // punches elsewhere. It acts on the grey button, the one in view while no video is ready.
  notReady->AddPart<engine::ScalePunchPart>(noRv->GetTransform(), engine::Vector3(-0.08f), 0.25f);
  screen->adNotReady_FB = notReady;
  engine::Feedback* ready = MakeFeedback("AdReady_FB", panel->GetTransform());
  // Acts on the mint button, so that button has to be active for the punch to be seen.
  ready->AddPart<engine::ScalePunchPart>(rv->GetTransform(), engine::Vector3(0.12f), 0.4f);
  screen->adReady_FB = ready;

  // Done last, after all children are in place. The canvas stays active, so waking this one panel
  // is enough to bring up the screen.
  panel->SetActive(false);
  return screen;
}

}  // namespace content
