/*
 * Assembles the pause, confirmation, bonus and exit dialogs, plus the small channel texts and
 * buttons, out of popup shapes and hands the finished widgets to the game components that use
 * them. The dialog builders share one pattern: make a panel, add its component, lay a dim cover,
 * draw the card, connect the buttons and switch the object off, so a dialog stays hidden until
 * something activates it. BuildChannelPanels attaches three of the dialogs to the VoskGameManager
 * and its game panel, while BuildSettingsChannelParts puts the exit dialog in the settings pop-up.
 * Siblings are created back to front, so moving a call also changes what covers what.
 */
#include "content/ui/ChannelPanels.h"

#include "content/ui/HongbaoWindows.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/monetization/AdDoubleVideoRewardPanel.h"
#include "game/monetization/Channel4399Setting.h"
#include "game/monetization/ExitPanel.h"
#include "game/monetization/GamePanel.h"
#include "game/monetization/MoreGameBtn.h"
#include "game/monetization/OppoAdView.h"
#include "game/monetization/OppoChannelSetting.h"
#include "game/monetization/PausePanel.h"
#include "game/monetization/VivoEmailAddressText.h"
#include "game/monetization/VoskGameManager.h"

#include <fmt/format.h>

namespace content {

namespace {
using engine::Color;
namespace palette = popup::palette;

// Fills cancelBtn and exitBtn but attaches no click handler itself; the caller gets an inactive
// panel and has to store the pointer.
game::PausePanel* BuildPausePanel(engine::Transform* screen) {
  engine::GameObject* panel = screens::MakeScreenPanel("PausePanel", screen);
  auto* pause = panel->AddComponent<game::PausePanel>();
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);
  engine::Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {820.0f, 700.0f}, palette::Peach, 72.0f)->GetTransform();
  // The inner card is shifted down 30 so the ribbon has room: it spans -320 to 260 inside a card
  // of -350 to 350. The ribbon, 140 high around 330, starts at that same 260 and rises 50 above
  // the card's top edge.
  popup::Panel("CardInner", card, {0.0f, -30.0f}, {760.0f, 580.0f}, palette::Cream, 56.0f);
  popup::Panel("Ribbon", card, {0.0f, 330.0f}, {520.0f, 140.0f}, palette::Lavender, 70.0f);
  popup::Title("Title", card, "暂停", {0.0f, 332.0f}, {520.0f, 140.0f}, 76);
  popup::Label("Message", card, "退出会放弃这个便当哦", {0.0f, 120.0f}, {700.0f, 90.0f}, 50, palette::Cocoa, true);
  pause->cancelBtn =
      popup::MakeButton(kPauseCancelButtonName, card, "继续", {0.0f, -60.0f}, {460.0f, 140.0f}, palette::Rose);
  pause->exitBtn =
      popup::MakeButton(kPauseExitButtonName, card, "退出", {0.0f, -230.0f}, {460.0f, 120.0f}, palette::Grey);
  // The channel component goes on the label's object, not the button's, so the exit button must
  // already have a Text below it when this line runs.
  pause->exitBtn->GetGameObject()->GetComponentInChildren<engine::Text>(true)->GetGameObject()->AddComponent<
      game::Channel4399Setting>();
  panel->SetActive(false);
  return pause;
}

game::OppoAdView* BuildConfirmationDialog(engine::Transform* screen) {
  engine::GameObject* panel = screens::MakeScreenPanel("OppoAdView", screen);
  auto* dialog = panel->AddComponent<game::OppoAdView>();
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);
  engine::Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {820.0f, 560.0f}, palette::Peach, 72.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -20.0f}, {760.0f, 460.0f}, palette::Cream, 56.0f);
  // Left blank on purpose: titleText is the handle through which one dialog can ask different
  // questions.
  dialog->titleText = popup::Label("Title", card, "", {0.0f, 120.0f}, {700.0f, 120.0f}, 70, palette::Cocoa, true);
  // The two 300-wide buttons sit at 170 on either side of the middle, which leaves a gap of 40
  // between them and 60 to each edge of the inner card.
  dialog->okBtn = popup::MakeButton(kConfirmOkButtonName, card, "确定", {170.0f, -110.0f}, {300.0f, 130.0f}, palette::Rose);
  dialog->cancelBtn =
      popup::MakeButton(kConfirmCancelButtonName, card, "取消", {-170.0f, -110.0f}, {300.0f, 130.0f}, palette::Grey);
  panel->SetActive(false);
  return dialog;
}

// Opens over whatever pop-up the video was watched from, so it has a canvas above theirs.
game::AdDoubleVideoRewardPanel* BuildBonusPanel(engine::Transform* holder) {
  engine::Canvas* canvas = screens::MakeScreenCanvas("BonusPanelCanvas", holder, screens::kAdPanelsOrder);
  engine::GameObject* panel = screens::MakeScreenPanel("AdDoubleVideoRewardPanel", canvas->GetTransform());
  auto* bonus = panel->AddComponent<game::AdDoubleVideoRewardPanel>();
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);
  engine::Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {820.0f, 720.0f}, palette::Peach, 72.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -30.0f}, {760.0f, 600.0f}, palette::Cream, 56.0f);
  popup::Panel("Ribbon", card, {0.0f, 340.0f}, {560.0f, 140.0f}, palette::Mint, 70.0f);
  popup::Title("Title", card, "额外奖励", {0.0f, 342.0f}, {560.0f, 140.0f}, 76);
  popup::Label("Message", card, "谢谢你多看了一个视频！", {0.0f, 200.0f}, {720.0f, 80.0f}, 46, palette::Cocoa, true);
  // Rim and face share one centre, and each has a radius of half its size, so they form two
  // circles with a visible ring of (140 - 114) / 2 = 13 units.
  popup::Panel("CoinRim", card, {-90.0f, 50.0f}, {140.0f, 140.0f}, Color::Hex(0xE8A317), 70.0f);
  popup::Panel("Coin", card, {-90.0f, 50.0f}, {114.0f, 114.0f}, palette::Gold, 57.0f);
  popup::Label("CoinMark", card, "币", {-90.0f, 50.0f}, {114.0f, 114.0f}, 56, Color::Hex(0xB7700E), true);
  // The amount comes from the component's own constant, so the printed figure follows when that
  // constant changes.
  popup::Label("Amount", card, fmt::format("+{}", game::AdDoubleVideoRewardPanel::kBonusCoins), {80.0f, 50.0f},
               {220.0f, 120.0f}, 80, palette::Rose, true);
  bonus->OKBtn =
      popup::MakeButton(kBonusOkButtonName, card, "领取", {0.0f, -170.0f}, {460.0f, 140.0f}, palette::Rose);
  panel->SetActive(false);
  return bonus;
}

// Over the settings card it was opened from.
game::ExitPanel* BuildExitPanel(engine::Transform* settingsPopup) {
  engine::GameObject* object = screens::MakeScreenPanel(kExitPanelName, settingsPopup);
  auto* panel = object->AddComponent<game::ExitPanel>();
  // The group is on the panel's root object, above both the dim and the card in the hierarchy, and
  // the panel keeps a pointer to it.
  panel->canvasGroup = object->AddComponent<engine::CanvasGroup>();
  panel->showOriginAds = true;
  popup::Cover("Dim", object->GetTransform(), palette::Dim);
  engine::Transform* card =
      popup::Panel("Card", object->GetTransform(), {0.0f, 40.0f}, {820.0f, 560.0f}, palette::Peach, 72.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -20.0f}, {760.0f, 460.0f}, palette::Cream, 56.0f);
  popup::Label("Title", card, "要离开了吗?", {0.0f, 120.0f}, {700.0f, 120.0f}, 70, palette::Cocoa, true);
  // Unlike the pause and confirmation dialogs, this one stores no button fields: the clicks are
  // bound here straight to the panel's methods, so renaming a button does not affect what it does.
  popup::MakeButton(kExitPanelSureButtonName, card, "退出", {170.0f, -110.0f}, {300.0f, 130.0f}, palette::Grey)
      ->onClick.Add(panel, &game::ExitPanel::SureClick);
  // Leaving and staying keep the places of confirm and cancel in the confirmation dialog, but the
  // colours are swapped: here the rose button is the one that stays.
  popup::MakeButton(kExitPanelCancelButtonName, card, "再玩一会", {-170.0f, -110.0f}, {300.0f, 130.0f}, palette::Rose)
      ->onClick.Add(panel, &game::ExitPanel::CancleClick);
  object->SetActive(false);
  return panel;
}

// Returns an empty label of fixed width, placed by `y` alone. The callers add a channel component
// to the same object and give it a fallback text.
engine::Text* ChannelLine(const char* name, engine::Transform* card, float y) {
  return popup::Label(name, card, "", {0.0f, y}, {760.0f, 50.0f}, 36, palette::Cocoa);
}

}  // namespace

// The contact and address lines are 50 high and 54 apart, so they leave a gap of 4; a taller line
// needs both offsets changed.
void BuildSettingsChannelParts(engine::Transform* settingsCard, engine::Transform* settingsPopup) {
  auto* contact = ChannelLine(kServiceContactName, settingsCard, -128.0f)->GetGameObject()->AddComponent<
      game::OppoChannelSetting>();
  contact->editorFallback = kEditorServiceContact;
  auto* email = ChannelLine(kFeedbackEmailName, settingsCard, -182.0f)->GetGameObject()->AddComponent<
      game::VivoEmailAddressText>();
  email->editorFallback = kEditorFeedbackEmail;

  // Has to exist before the quit button, because the button's click handler is bound to this very
  // panel.
  game::ExitPanel* exitPanel = BuildExitPanel(settingsPopup);
  engine::Button* quit =
      popup::MakeButton(kSettingsQuitButtonName, settingsCard, "退出游戏", {-170.0f, -430.0f}, {300.0f, 130.0f}, palette::Grey);
  quit->onClick.Add(exitPanel, &game::ExitPanel::Open);
  // Built before the button, drawn after it: the panel covers the whole pop-up.
  exitPanel->GetTransform()->SetAsLastSibling();
}

void BuildMoreGamesButton(engine::Transform* startScreen) {
  engine::Button* button =
      popup::MakeButton(kMoreGamesButtonName, startScreen, "更多游戏", {}, {230.0f, 110.0f}, palette::Sky);
  // The position given to MakeButton is left empty because this call sets it, measured from the
  // top-right corner. With a width of 230 and an offset of -135, the right edge stays 20 units
  // inside the screen.
  screens::Pin(button, {1.0f, 1.0f}, {-135.0f, -285.0f});  // under the settings button
  button->GetGameObject()->AddComponent<game::MoreGameBtn>();
}

// Meant to run once per holder: a second call would build another set of canvases and overwrite
// the holder's three panel pointers with the new ones.
void BuildChannelPanels(game::VoskGameManager& holder) {
  engine::Canvas* canvas =
      screens::MakeScreenCanvas("ChannelPanelsCanvas", holder.GetTransform(), screens::kChannelPanelsOrder);
  engine::GameObject* panel = screens::MakeScreenPanel("GamePanel", canvas->GetTransform());
  auto* gamePanel = panel->AddComponent<game::GamePanel>();
  engine::Button* pauseButton =
      popup::MakeButton(kPauseButtonName, panel->GetTransform(), "暂停", {}, {150.0f, 130.0f}, palette::Lavender);
  screens::Pin(pauseButton, {1.0f, 1.0f}, {-115.0f, -120.0f});
  gamePanel->exitBtn = pauseButton;
  // The dialog sits beside the panel, not in it: exit hides the panel first.
  gamePanel->pausePanel = BuildPausePanel(canvas->GetTransform());
  holder.oppoAdView = BuildConfirmationDialog(canvas->GetTransform());
  // Shares the canvas but is not a child of the game panel, so switching that panel off just below
  // leaves this button alone.
  BuildTixianButton(canvas->GetTransform());
  panel->SetActive(false);
  holder.gamePanel = gamePanel;
  // Hangs from the holder rather than from the canvas above, since it brings a canvas with its own
  // sorting order.
  holder.adDoubleVideoRewardPanel = BuildBonusPanel(holder.GetTransform());
}

}  // namespace content
