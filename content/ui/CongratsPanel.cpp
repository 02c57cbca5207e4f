#include "content/ui/CongratsPanel.h"

#include "content/ui/CoinArt.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CongratsBoxPicture.h"
#include "game/ui/CongratsContinueButton.h"

#include <fmt/format.h>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

void Star(engine::Transform* parent, int index, Vector2 position, float size) {
  // A rounded diamond with a glint reads as a star at this size and needs no artwork.
  engine::Image* star = popup::Panel(fmt::format("Star{}", index), parent, position, {size, size}, palette::Gold,
                                     size * 0.28f);
  star->GetTransform()->SetLocalRotation(engine::Euler({0.0f, 0.0f, 45.0f}));
  popup::Panel(fmt::format("Star{}_Glint", index), star->GetTransform(), {-size * 0.12f, size * 0.12f},
               {size * 0.3f, size * 0.3f}, Color(1.0f, 0.98f, 0.85f, 0.95f), size * 0.15f);
}

}  // namespace

engine::GameObject* BuildCongratsPanel(engine::Transform* parent) {
  // Its own canvas, so the dim also covers the in-play panels (the level label shows up as the
  // box closes, under this panel).
  engine::Canvas* canvas = screens::MakeScreenCanvas("CongratsCanvas", parent, screens::kDimmingPanelsOrder);
  engine::GameObject* panel = screens::MakeScreenPanel("CongratsPanel", canvas->GetTransform());
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);

  engine::Image* card = popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {880.0f, 1060.0f}, palette::Peach, 80.0f);
  engine::Transform* face = card->GetTransform();
  popup::Panel("CardInner", face, {0.0f, -30.0f}, {820.0f, 940.0f}, palette::Cream, 64.0f);
  popup::Panel("Ribbon", face, {0.0f, 510.0f}, {640.0f, 150.0f}, palette::Rose, 75.0f);
  popup::Title("Title", face, "太棒了！", {0.0f, 512.0f}, {640.0f, 150.0f}, 84);

  Star(face, 0, {-200.0f, 350.0f}, 96.0f);
  Star(face, 1, {0.0f, 385.0f}, 130.0f);
  Star(face, 2, {200.0f, 350.0f}, 96.0f);

  auto* boxPicture = canvas->GetGameObject()->AddComponent<game::CongratsBoxPicture>();
  // The box the player just packed, framed like a photo; until its picture arrives (and in runs
  // that draw nothing) a closed box in miniature stands in.
  popup::Panel("PictureFrame", face, {0.0f, 110.0f}, {600.0f, 380.0f}, palette::Peach, 36.0f);
  engine::Image* photo = popup::Panel("PackedBoxPicture", face, {0.0f, 110.0f}, {568.0f, 348.0f}, Color::White(), 24.0f);
  photo->SetPreserveAspect(true);
  photo->GetGameObject()->SetActive(false);
  boxPicture->picture = photo;
  engine::Image* miniature = popup::Panel("BoxMiniature", face, {0.0f, 110.0f}, {1.0f, 1.0f}, Color(0, 0, 0, 0), 0.0f);
  popup::Panel("BoxBody", miniature->GetTransform(), {0.0f, -45.0f}, {360.0f, 170.0f}, palette::Pink, 40.0f);
  popup::Panel("BoxLid", miniature->GetTransform(), {0.0f, 45.0f}, {390.0f, 60.0f}, palette::Mint, 30.0f);
  popup::Panel("BoxBow", miniature->GetTransform(), {0.0f, 45.0f}, {70.0f, 70.0f}, palette::Butter, 35.0f);
  boxPicture->miniature = miniature->GetGameObject();

  // What the box earned, once the day has counted it.
  engine::Image* coinsRow = popup::Panel("EarnedCoins", face, {0.0f, -135.0f}, {330.0f, 100.0f}, palette::Butter, 50.0f);
  coinart::Coin("EarnedCoinIcon", coinsRow->GetTransform(), {-105.0f, 0.0f}, 84.0f);
  engine::Text* earned = popup::Label("EarnedCoinsText", coinsRow->GetTransform(), "+0", {45.0f, 0.0f}, {200.0f, 90.0f}, 58,
                                      palette::Cocoa, true);
  earned->SetAlignment(engine::TextAnchor::MiddleCenter);
  coinsRow->GetGameObject()->SetActive(false);
  boxPicture->coinsText = earned;
  boxPicture->coinsRow = coinsRow->GetGameObject();

  popup::Label("Message", face, "便当装好啦，真漂亮！", {0.0f, -240.0f}, {760.0f, 90.0f}, 52, palette::Cocoa, true);

  // The button's own object carries the behaviour: its click hides the panel it sits on.
  engine::Button* button = popup::MakeButton(kCongratsContinueButtonName, face, "继续", {0.0f, -390.0f},
                                             {460.0f, 150.0f}, palette::Rose);
  auto* continueButton = button->GetGameObject()->AddComponent<game::CongratsContinueButton>();
  continueButton->continueButton = button;
  // CongratsContinueButton hides its parent: make the panel that parent.
  button->GetTransform()->SetParent(panel->GetTransform(), false);
  screens::Pin(button, {0.5f, 0.5f}, {0.0f, 40.0f - 390.0f});

  panel->SetActive(false);
  return panel;
}

}  // namespace content
