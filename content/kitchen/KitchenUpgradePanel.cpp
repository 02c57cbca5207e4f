/*
 * Builds the kitchen upgrade screen and wires it to the game's components. The canvas carries a
 * KitchenEnvironment, which gets the screen object and the exit button, and each of the three
 * cards carries a KitchenUpgradeCard that points at its item in the scenery. Clicks go straight
 * from the buttons to methods of those components; the code here holds no state after building.
 * The scenery has to be built first, because the cards take their type and first price from its
 * items.
 */
#include "content/kitchen/KitchenUpgradePanel.h"

#include "content/kitchen/KitchenScenery.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "content/ui/VideoIcon.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kitchen/KitchenEnvironment.h"
#include "game/kitchen/KitchenUpgradeCard.h"
#include "game/kitchen/KitchenUpgradeItem.h"

#include <string>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

// Above the game's screens, below the coin counter's corner: the cards keep to the bottom.
constexpr int kKitchenScreenOrder = screens::kScreensOrder + 1;
// Three cards at a spacing of 340 leave gaps of 20 and span 1000, which fits the tray's 1040 with
// 20 to spare on either side.
constexpr Vector2 kCardSize{320.0f, 430.0f};
constexpr Vector2 kButtonSize{280.0f, 110.0f};
// The four buttons and the label for too few coins share this place, so at most one button should
// be active at a time. The button reaches down to -195, inside the card's lower edge at -215.
constexpr float kButtonY = -140.0f;

struct CardLook {
  const char* caption;
  Color tint;
};

// The switch has no default, so a compiler can warn when a new type is added without a look.
// `none` falls through to an empty caption on grey.
CardLook LookOf(game::KitchenUpgradeItemType type) {
  switch (type) {
    case game::KitchenUpgradeItemType::Room: return {"房间", palette::Sky};
    case game::KitchenUpgradeItemType::Table: return {"餐桌", palette::Butter};
    case game::KitchenUpgradeItemType::Prop: return {"摆件", palette::Mint};
    case game::KitchenUpgradeItemType::none: break;
  }
  return {"", palette::Grey};
}

// A small drawing of what the card upgrades, made of the pop-up kit's rounded panels.
void Picture(engine::Transform* card, game::KitchenUpgradeItemType type, Color tint) {
  // The frame covers y -3 to 147 of the card, between the caption above and the level text below.
  // The parts drawn next are placed from the frame's centre, not the card's.
  engine::Transform* frame = popup::Panel("Picture", card, {0.0f, 72.0f}, {220.0f, 150.0f}, tint, 36.0f)->GetTransform();
  switch (type) {
    case game::KitchenUpgradeItemType::Room:
      popup::Panel("PictureWindow", frame, {0.0f, 18.0f}, {110.0f, 90.0f}, Color::White(), 14.0f);
      // The bar has the frame's own tint, so it seems to cut the white window into two panes.
      popup::Panel("PictureWindowBar", frame, {0.0f, 18.0f}, {8.0f, 90.0f}, tint, 4.0f);
      popup::Panel("PictureFloor", frame, {0.0f, -60.0f}, {200.0f, 30.0f}, Color::Hex(0xE4B883), 12.0f);
      break;
    case game::KitchenUpgradeItemType::Table:
      popup::Panel("PictureTableTop", frame, {0.0f, 10.0f}, {170.0f, 28.0f}, Color::Hex(0xC99460), 12.0f);
      popup::Panel("PictureLegLeft", frame, {-62.0f, -40.0f}, {18.0f, 80.0f}, Color::Hex(0xC99460), 8.0f);
      popup::Panel("PictureLegRight", frame, {62.0f, -40.0f}, {18.0f, 80.0f}, Color::Hex(0xC99460), 8.0f);
      break;
    case game::KitchenUpgradeItemType::Prop:
      popup::Panel("PicturePot", frame, {0.0f, -40.0f}, {80.0f, 70.0f}, Color::Hex(0xF4A988), 18.0f);
      // A corner radius of 35 on a square of 70 makes the panel a circle.
      popup::Panel("PictureLeafLeft", frame, {-30.0f, 30.0f}, {70.0f, 70.0f}, Color::Hex(0x7FCB9B), 35.0f);
      popup::Panel("PictureLeafRight", frame, {30.0f, 40.0f}, {70.0f, 70.0f}, Color::Hex(0x9FDCB0), 35.0f);
      break;
    case game::KitchenUpgradeItemType::none: break;
  }
}

engine::Text* CaptionOf(engine::Button* button) { return button->GetGameObject()->GetComponentInChildren<engine::Text>(true); }

// Makes the effect but ties it to no click; whoever holds the returned pointer plays it. A call
// adds a new Feedback to the button, so call it once per button.
engine::Feedback* PunchFeedback(engine::Button* button) {
  auto* feedback = button->GetGameObject()->AddComponent<engine::Feedback>();
  feedback->AddPart<engine::ScalePunchPart>(button->GetTransform(), engine::Vector3(0.12f), 0.25f);
  return feedback;
}

// The card keeps a pointer to `item`, so the item must outlive it. The item's type name starts the
// names of the card and its buttons, which is how they can be told apart across the three cards.
game::KitchenUpgradeCard* BuildCard(engine::Transform* parent, game::KitchenUpgradeItem& item, float x) {
  const CardLook look = LookOf(item.ItemType);
  const std::string name = game::ToString(item.ItemType);
  engine::Image* face = popup::Panel(name + "UpgradeCard", parent, {x, 0.0f}, kCardSize, palette::Cream, 44.0f);
  engine::Transform* card = face->GetTransform();
  auto* component = face->GetGameObject()->AddComponent<game::KitchenUpgradeCard>();
  component->KitchenUpgradeItem_ref = &item;

  popup::Label("Caption", card, look.caption, {0.0f, 178.0f}, {300.0f, 64.0f}, 46, palette::Cocoa, true);
  Picture(card, item.ItemType, look.tint);
  // The text is a first value; the card component gets the label so that it can change it.
  component->upgradeLevel_text =
      popup::Label("Level", card, "等级1", {0.0f, -40.0f}, {300.0f, 56.0f}, 40, palette::Rose, true);
  // Shows through only when none of the buttons below is up: short of coins, and no video ready.
  popup::Label("NotEnoughCoins", card, "金币不足", {0.0f, kButtonY}, kButtonSize, 38, palette::Grey, true);

  // The buttons come after the label for too few coins so that they are drawn over it. The label
  // itself stays active and needs no switching.
  engine::Button* coins = popup::MakeButton(name + kCoinsUpgradeButtonSuffix, card, "", {0.0f, kButtonY}, kButtonSize,
                                            palette::Rose);
  popup::Panel("CoinIcon", coins->GetTransform(), {-80.0f, 0.0f}, {56.0f, 56.0f}, palette::Gold, 28.0f);
  component->coinsToUpgrade_text = CaptionOf(coins);
  // The caption is used without a null check, so MakeButton has to give the button a text even for
  // an empty string. The price is read once, at build time.
  component->coinsToUpgrade_text->SetText(std::to_string(item.mincoinsRequired));
  coins->onClick.Add(component, &game::KitchenUpgradeCard::CoinsUpgrade_Button_Clicked);
  PunchFeedback(coins);
  component->coinsUpgrade_Button = coins;

  engine::Button* video = popup::MakeButton(name + kRvUpgradeButtonSuffix, card, "免费升级", {0.0f, kButtonY},
                                            kButtonSize, palette::Mint);
  AddVideoIcon(*video);
  video->onClick.Add(component, &game::KitchenUpgradeCard::FreeUpgrade_Rv_Button_Clicked);
  component->freeUpgrade_RV_Button = video;

  engine::Button* noVideo = popup::MakeButton(name + kNoRvUpgradeButtonSuffix, card, "视频准备中", {0.0f, kButtonY},
                                              kButtonSize, palette::Grey);
  noVideo->onClick.Add(component, &game::KitchenUpgradeCard::FreeUpgrade_NoRv_Button_Clicked);
  component->freeUpgrade_NoRV_Button = noVideo;
  // This effect sits on the button for a video that is not ready, the one the player can press
  // without getting a video.
  component->adNotReady_FB = PunchFeedback(noVideo);

  engine::Button* max = popup::MakeButton(name + kMaxUpgradeButtonSuffix, card, "已满级", {0.0f, kButtonY}, kButtonSize,
                                          palette::Gold);
  // This button is a sign rather than a control: it takes no clicks and has no handler.
  max->SetInteractable(false);
  component->maxUpgrade_Button = max;
  // All four start hidden because they overlap; the card component has a pointer to each and can
  // bring up the one that applies.
  for (engine::Button* button : {coins, video, noVideo, max}) button->GetGameObject()->SetActive(false);
  return component;
}

}  // namespace

// The three items in `kitchen` are dereferenced, so pass what BuildKitchenScenery returned, not a
// default KitchenScenery with null pointers.
game::KitchenEnvironment* BuildKitchenUpgradePanel(const KitchenScenery& kitchen, engine::Transform* parent) {
  engine::Canvas* canvas = screens::MakeScreenCanvas("KitchenUpgradeCanvas", parent, kKitchenScreenOrder);
  // The component sits on the canvas and not on the screen panel, so hiding the panel does not
  // switch off the component that has to show it again.
  auto* environment = canvas->GetGameObject()->AddComponent<game::KitchenEnvironment>();
  engine::GameObject* screen = screens::MakeScreenPanel(kKitchenUpgradeScreenName, canvas->GetTransform());
  environment->kitchenUpgradeUI_Gobj = screen;

  engine::Image* tray = popup::Panel("CardTray", screen->GetTransform(), {}, {1040.0f, 610.0f}, palette::Peach, 64.0f);
  // Anchored to the middle of the bottom edge, so the tray keeps its distance from that edge on
  // screens of any height.
  screens::Pin(tray, {0.5f, 0.0f}, {0.0f, 440.0f});
  engine::Transform* cards = tray->GetTransform();
  // The tray's top edge is at 305, so the ribbon, from 240 to 360, straddles it and stays clear of
  // the cards, which end at 215.
  popup::Panel("TitleRibbon", cards, {0.0f, 300.0f}, {560.0f, 120.0f}, palette::Pink, 60.0f);
  popup::Label("Title", cards, "装修厨房", {0.0f, 302.0f}, {560.0f, 120.0f}, 64, Color::White(), true)
      ->SetShadow(Color(0.6f, 0.3f, 0.4f, 0.5f), {0.0f, -4.0f});
  // The cards land at -340, 0 and 340, in the order room, table, props.
  float x = -340.0f;
  for (game::KitchenUpgradeItem* item : {kitchen.room, kitchen.table, kitchen.props}) {
    BuildCard(cards, *item, x);
    x += 340.0f;
  }

  engine::Button* exit = popup::MakeButton(kKitchenExitButtonName, screen->GetTransform(), "返回", {}, {260.0f, 120.0f},
                                           palette::Rose);
  screens::Pin(exit, {0.5f, 0.0f}, {0.0f, 120.0f});
  exit->onClick.Add(environment, &game::KitchenEnvironment::KitchenUpgradeExit_Button_Clicked);
  environment->kitchenUpgradeExit_Button = exit;
  environment->backButton_FB = PunchFeedback(exit);
  // Hidden last, once everything is wired; KitchenEnvironment holds the panel as
  // kitchenUpgradeUI_Gobj.
  screen->SetActive(false);
  return environment;
}

}  // namespace content
