/*
 * Builds the start screen as one panel with two children, the front page and the settings pop-up,
 * both served by a single StartScreenUI on the panel. That component is made before the buttons
 * because their clicks bind to its methods and their objects go into its fields. Small helpers
 * make the raised buttons, the labelled entries with a red dot and the settings rows; the builders
 * below place and connect them. The pop-up and finally the whole panel are switched off, and the
 * caller receives the panel, the component and the rate-us button.
 */
#include "content/ui/StartScreenLayout.h"

#include "content/ui/SettingSwitchLook.h"
#include "game/core/SimpleSaveSystem.h"

#include "content/ui/ChannelPanels.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonSound.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/OnHomeEvent.h"
#include "game/monetization/StartScreen.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/StartScreenUI.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using game::StartScreenUI;
namespace palette = popup::palette;

// Canvas units of the darker base left showing under a button's face.
constexpr float kLipHeight = 14.0f;

// A button standing on a darker lip, so it reads as something to press; the lip is the button's
// own object, so hiding the button hides both. It clicks when tapped.
engine::Button* RaisedButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                             Vector2 anchor, Vector2 offset, Vector2 size, Color color, Color lip) {
  engine::GameObject* object = engine::CreateUiObject(name, parent);
  object->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
  screens::Pin(object->GetTransform(), anchor, offset);
  auto* base = object->AddComponent<engine::Image>();
  base->SetColor(lip);
  // Half the height as radius gives round ends: a wide button becomes a pill, a square one a disc.
  base->SetCornerRadius(size.y * 0.5f);
  // The face gives up the lip's height and moves up by half of it, so the top edges meet and the
  // lip shows only below. On the 190-high play button the face is 176 high and centred 7 units up:
  // it spans -81 to 95, while the base spans -95 to 95.
  const Vector2 faceSize{size.x, size.y - kLipHeight};
  engine::Image* face = popup::Panel(name + "_Face", object->GetTransform(), {0.0f, kLipHeight * 0.5f}, faceSize, color,
                                     faceSize.y * 0.5f);
  popup::Panel(name + "_Shine", face->GetTransform(), {0.0f, faceSize.y * 0.22f}, {faceSize.x * 0.8f, faceSize.y * 0.28f},
               Color(1.0f, 1.0f, 1.0f, 0.22f), faceSize.y * 0.14f);
  // The font size follows the face's height and is cut to a whole number: a 176-high face gives
  // 73.92, so 73. The ink is picked to suit the face colour, not the lip.
  engine::Text* label = popup::Label(name + "_Caption", face->GetTransform(), caption, {0.0f, 0.0f}, faceSize,
                                     static_cast<int>(faceSize.y * 0.42f), popup::CaptionInkOn(color), true);
  // The shadow is tied to the ink that was picked: only white captions get one.
  if (label->GetColor() == Color::White()) label->SetShadow(Color(0.45f, 0.25f, 0.3f, 0.45f), {0.0f, -3.0f});
  auto* button = object->AddComponent<engine::Button>();
  // The button's graphic is the face, although the lip's image sits on the button's own object.
  button->SetTargetGraphic(face);
  object->AddComponent<game::ButtonSound>();
  return button;
}

// Searches the button's children. The settings pop-up uses some results without a check, so the
// button must have a text below it.
engine::Text* CaptionOf(engine::Button* button) { return button->GetGameObject()->GetComponentInChildren<engine::Text>(true); }

// The little red dot in a button's corner that says something can be done there.
engine::GameObject* Indicator(engine::Button* button, Vector2 size) {
  // On a 190-unit button the centre lies 68.4 units right of and above the middle; with its radius
  // of 27 the dot reaches 95.4, level with the button's edges.
  engine::Image* dot = popup::Panel("Indicator", button->GetTransform(), {size.x * 0.36f, size.y * 0.36f}, {54.0f, 54.0f},
                                    Color::Hex(0xD93A5A), 27.0f);
  popup::Label("IndicatorMark", dot->GetTransform(), "!", {0.0f, 2.0f}, {54.0f, 54.0f}, 40, Color::White(), true);
  // Starts hidden. The object is returned so that the caller can store it in the StartScreenUI
  // field that stands for this dot.
  dot->GetGameObject()->SetActive(false);
  return dot->GetGameObject();
}

// Keeps a button and its dot together on the way back to the builder, which files them in separate
// fields. The pointers own nothing.
struct Entry {
  engine::Button* button;
  engine::GameObject* indicator;
};

Entry EntryButton(const std::string& name, engine::Transform* parent, const std::string& caption, const std::string& label,
                  Vector2 anchor, Vector2 offset, Color color, Color lip) {
  const Vector2 size{190.0f, 190.0f};
  engine::Button* button = RaisedButton(name, parent, caption, anchor, offset, size, color, lip);
  // The label is a child of the button, so hiding the button hides it too. Centred at -138 and 60
  // high, it begins 13 units below the button's bottom edge at -95.
  popup::Label(name + "_Label", button->GetTransform(), label, {0.0f, -138.0f}, {260.0f, 60.0f}, 40, palette::Cocoa, true)
      ->SetOutline(Color::White(), 4.0f);
  return {button, Indicator(button, size)};
}

// Makes a short vibration and a scale punch of the play button. It is only built here and not tied
// to the click: the caller stores it in StartScreenUI's playButtonClicked_FB.
engine::Feedback* PlayFeedback(engine::Button* play) {
  auto* feedback = engine::World::Current().CreateGameObject("PlayButtonClicked_FB", play->GetTransform())
                       ->AddComponent<engine::Feedback>();
  feedback->AddPart<engine::HapticPart>(0.3f, 0.04f);
  feedback->AddPart<engine::ScalePunchPart>(play->GetTransform(), engine::Vector3(0.12f), 0.25f);
  return feedback;
}

// Each switch's caption is its status label ("音乐 : 开"), written by the start screen itself.
engine::Button* SettingSwitch(const std::string& name, engine::Transform* parent, float y, Color color) {
  return popup::MakeButton(name, parent, "", {0.0f, y}, {620.0f, 120.0f}, color);
}

// Besides building the pop-up, this fills in the settings fields of the given screen, so the
// component must exist already and is taken by reference.
engine::GameObject* BuildSettingsPopup(engine::Transform* panel, StartScreenUI& screen) {
  engine::GameObject* popupRoot = screens::MakeScreenPanel("SettingPopup", panel);
  // Later siblings draw over earlier ones, so the dim comes first, then the card, and the card's
  // pieces follow from back to front.
  popup::Cover("Dim", popupRoot->GetTransform(), palette::Dim);
  engine::Image* card = popup::Panel("Card", popupRoot->GetTransform(), {0.0f, 0.0f}, {860.0f, 1160.0f}, palette::Peach, 72.0f);
  engine::Transform* face = card->GetTransform();
  popup::Panel("CardInner", face, {0.0f, -30.0f}, {800.0f, 1040.0f}, palette::Cream, 56.0f);
  popup::Panel("Ribbon", face, {0.0f, 560.0f}, {520.0f, 140.0f}, palette::Lavender, 70.0f);
  popup::Title("Title", face, "设置", {0.0f, 562.0f}, {520.0f, 140.0f}, 76);

  // The rows are 120 high and their centres 140 apart (340, 200, 60, -80), which leaves gaps of 20
  // units.
  engine::Button* music = SettingSwitch(kMusicButtonName, face, 340.0f, palette::Mint);
  engine::Button* sound = SettingSwitch(kSoundButtonName, face, 200.0f, palette::Sky);
  engine::Button* haptics = SettingSwitch(kVibrationButtonName, face, 60.0f, palette::Pink);
  engine::Button* language = SettingSwitch(kLanguageButtonName, face, -80.0f, palette::Butter);
  // The language row has no on and off look. It gets its own component, which is handed the button
  // and the caption directly.
  auto* languageSwitch = language->GetGameObject()->AddComponent<game::LanguageButton>();
  languageSwitch->button = language;
  languageSwitch->caption = CaptionOf(language);
  // Has to come after the row was given its colour, which is taken over as the "on" face. The
  // query fetches the save system at each refresh instead of holding a pointer, so the system must
  // exist whenever a switch refreshes.
  AddSwitchLook(music, [] { return game::SimpleSaveSystem::Instance()->IsMusicOn(); });
  AddSwitchLook(sound, [] { return game::SimpleSaveSystem::Instance()->IsSoundsOn(); });
  AddSwitchLook(haptics, [] { return game::SimpleSaveSystem::Instance()->IsHapticOn(); });
  // No click handler is added to the three switches here; the screen receives them, and their
  // status texts, through these fields.
  screen.musicBtn = music;
  screen.soundBtn = sound;
  screen.hapticsBtn = haptics;
  screen.musicStatus_Text = CaptionOf(music);
  screen.soundStatus_Text = CaptionOf(sound);
  screen.hapticsStatus_Text = CaptionOf(haptics);

  engine::Button* privacy = popup::MakeButton("PrivacyButton", face, "隐私政策", {-165.0f, -260.0f}, {290.0f, 100.0f},
                                              palette::Butter);
  engine::Button* user = popup::MakeButton("UserAgreementButton", face, "用户协议", {165.0f, -260.0f}, {290.0f, 100.0f},
                                           palette::Butter);
  CaptionOf(privacy)->SetColor(palette::Cocoa);
  CaptionOf(user)->SetColor(palette::Cocoa);
  screen.privacyBtn = privacy;
  screen.userBtn = user;

  // The channel's quit button takes the left half of this row.
  engine::Button* done = popup::MakeButton("SettingsDoneButton", face, "好的", {170.0f, -430.0f}, {300.0f, 130.0f},
                                           palette::Rose);
  done->onClick.Add(&screen, &StartScreenUI::SettingsClose_Button_Clicked);
  engine::Button* close = popup::CloseButton(kSettingsCloseButtonName, face, {370.0f, 540.0f}, palette::Rose);
  // The corner cross and the done button share one handler, so both ways out behave the same.
  close->onClick.Add(&screen, &StartScreenUI::SettingsClose_Button_Clicked);
  // Called once the card is complete, so what it adds to the card comes after the card's own
  // pieces. It is given the pop-up's root as well as the card.
  BuildSettingsChannelParts(face, popupRoot->GetTransform());
  popupRoot->SetActive(false);
  return popupRoot;
}

}  // namespace

StartScreenObjects BuildStartScreen(engine::Transform* screens) {
  StartScreenObjects out;
  out.panel = screens::MakeScreenPanel("StartScreen", screens);
  out.panel->AddComponent<game::StartScreen>();
  out.panel->AddComponent<game::OnHomeEvent>();
  auto* screen = out.panel->AddComponent<StartScreenUI>();
  out.screen = screen;
  screen->kitchenUpgradeItemTypes = {"Room", "Table", "Prop"};

  // Everything but the settings pop-up: the settings button swaps the two.
  engine::GameObject* front = screens::MakeScreenPanel("StartPopup", out.panel->GetTransform());
  engine::Transform* t = front->GetTransform();
  screen->startPopup = front;

  engine::Image* ribbon = popup::Panel("TitleRibbon", t, {}, {720.0f, 170.0f}, palette::Rose, 85.0f);
  // Pinning replaces the empty position given above, and the ribbon's children move with it.
  screens::Pin(ribbon, {0.5f, 1.0f}, {0.0f, -330.0f});
  popup::Panel("TitleRibbonInner", ribbon->GetTransform(), {0.0f, 6.0f}, {680.0f, 130.0f}, palette::Pink, 65.0f);
  popup::Title("Title", ribbon->GetTransform(), "便当日记", {0.0f, 4.0f}, {700.0f, 160.0f}, 96);

  // A pill rather than a disc, so the caption fits in either language.
  engine::Button* settings = RaisedButton(kSettingsButtonName, t, "设置", {1.0f, 1.0f}, {-150.0f, -120.0f},
                                          {230.0f, 120.0f}, palette::Lavender, Color::Hex(0xB3A3DE));
  settings->onClick.Add(screen, &StartScreenUI::SettingButton_Clicked);

  engine::Text* hint = popup::Label("Hint", t, "把美食装进便当盒吧！", {}, {900.0f, 80.0f}, 50, palette::Cocoa, true);
  hint->SetOutline(Color::White(), 6.0f);
  // Just over the play button, below the box on every screen shape.
  screens::Pin(hint, {0.5f, 0.0f}, {0.0f, 460.0f});

  // Spans 205 to 395 units above the bottom edge. The hint, centred at 460 and 80 high, begins at
  // 420, so 25 units stay free between them; moving or resizing one means checking the other.
  engine::Button* play = RaisedButton(kPlayButtonName, t, "开始", {0.5f, 0.0f}, {0.0f, 300.0f}, {540.0f, 190.0f},
                                      palette::Rose, Color::Hex(0x9E3457));
  play->onClick.Add(screen, &StartScreenUI::Play_Button_Clicked);
  screen->playButtonClicked_FB = PlayFeedback(play);

  // At the reference width of 1080 the entry covers 305 to 495 units left of the centre. That
  // leaves 35 units to the play button, which ends at 270, and 45 to the screen's edge. The daily
  // reward entry mirrors it on the right.
  const Entry kitchen = EntryButton(kKitchenButtonName, t, "厨", "装修厨房", {0.5f, 0.0f}, {-400.0f, 310.0f},
                                    palette::Sky, Color::Hex(0x7FB2D9));
  kitchen.button->onClick.Add(screen, &StartScreenUI::KitchenUpgrade_Button_Clicked);
  // The button's whole object is stored, so switching it off also takes away its label and dot.
  screen->kitchenUpgardeButton_Gobj = kitchen.button->GetGameObject();
  screen->upgradeIndicator_KitchenButton_Gobj = kitchen.indicator;

  // Sits under the settings button in the same corner: that one ends 180 units below the top edge
  // and this one begins at 225.
  out.rateUsButton = RaisedButton(kRateUsButtonName, t, "评分", {1.0f, 1.0f}, {-110.0f, -290.0f}, {130.0f, 130.0f},
                                  palette::Butter, Color::Hex(0xE5C46F));
  out.rateUsButton->onClick.Add(screen, &StartScreenUI::RateUs_Button_Clicked);

  const Entry daily = EntryButton("DailyRewardButton", t, "礼", "每日奖励", {0.5f, 0.0f}, {400.0f, 310.0f}, palette::Mint,
                                  Color::Hex(0x74B99A));
  daily.button->onClick.Add(screen, &StartScreenUI::DailyReward_Button_Clicked);
  screen->dailyRewardButton_Gobj = daily.button->GetGameObject();
  screen->upgradeIndicator_DailyReward_Gobj = daily.indicator;

  // Stands above the daily reward entry in the same column. Its label ends 432 units above the
  // bottom edge and the lower button's top is at 405, so the two stay 27 apart.
  const Entry customize = EntryButton(kCustomizeButtonName, t, "装", "装扮餐盒", {0.5f, 0.0f}, {400.0f, 600.0f},
                                      palette::Lavender, Color::Hex(0xB3A3DE));
  customize.button->onClick.Add(screen, &StartScreenUI::LBCustomize_Button_Clicked);
  // Only the dot is stored for this entry; the kitchen and daily reward entries store their button
  // object as well.
  screen->upgradeIndicator_LunchBoxCustButton_Gobj = customize.indicator;

  BuildMoreGamesButton(t);
  // Added after the front page, so the pop-up and its dim draw over it.
  screen->settingPopup = BuildSettingsPopup(out.panel->GetTransform(), *screen);
  out.panel->SetActive(false);
  return out;
}

}  // namespace content
