/*
 * Builds the red-packet and cash-out windows, the floating tip and the entry button that goes on a
 * game canvas. The windows and the tip are wrapped in prefabs whose builder functions fill a given
 * root object, and RegisterHongbaoResources files these under the resource names their components
 * declare. Each window builder lays out its card, stores the widgets in the window component and
 * leaves the panel hidden. The overlay component then receives both windows, and the back-key
 * watcher asks it whether one is showing. Texts that depend on the player start empty and are left
 * to the components.
 */
#include "content/ui/HongbaoWindows.h"

#include "game/monetization/ExitDetector.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/monetization/ButtonTixian.h"
#include "game/monetization/FingerClick.h"
#include "game/monetization/HongbaoFloatTips.h"
#include "game/monetization/HongbaoUIs.h"
#include "game/monetization/HongbaoWin.h"
#include "game/monetization/TixianWin.h"

#include <memory>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace palette = popup::palette;
namespace hb = game::HongbaoStarter;

constexpr Color kPacketRed = Color::Hex(0xEE5A52);
constexpr Color kPacketDeep = Color::Hex(0xD94A45);
constexpr Color kPacketGold = Color::Hex(0xFFD36B);
constexpr Color kGoldText = Color::Hex(0xFFE9A8);
constexpr Color kSoftRed = Color::Hex(0xF59A8E);

// The 0.5 weighs screen width and height equally when the layout is scaled. The overlay and both
// halves of the floating tip use this, so they scale alike.
engine::Canvas* AddScreenCanvas(GameObject& object) {
  auto* canvas = object.AddComponent<engine::Canvas>();
  canvas->SetReferenceResolution(screens::kReferenceResolution);
  canvas->SetMatchWidthOrHeight(0.5f);
  return canvas;
}

// A window of the overlay: a dimmed screen with the window's card on it, hidden until shown.
GameObject* WindowPanel(const std::string& name, Transform* overlay) {
  // The dim is made first so that the card added by the caller lies over it. The panel is returned
  // still active; each window builder hides it after filling in its component.
  GameObject* panel = screens::MakeScreenPanel(name, overlay);
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);
  return panel;
}

hb::HongbaoWin* BuildHongbaoWin(Transform* overlay) {
  GameObject* panel = WindowPanel("HongbaoWin", overlay);
  auto* win = panel->AddComponent<hb::HongbaoWin>();
  Transform* card =
      popup::Panel("Packet", panel->GetTransform(), {0.0f, 60.0f}, {780.0f, 1080.0f}, kPacketRed, 80.0f)->GetTransform();
  popup::Panel("Flap", card, {0.0f, 300.0f}, {780.0f, 480.0f}, kPacketDeep, 80.0f);
  // The flap spans y 60 to 540, and its lower corners are rounded by 80. This square strip spans
  // 50 to 110 at full width and covers most of that rounding, so the flap ends in a nearly
  // straight edge behind the seal.
  popup::Panel("FlapEdge", card, {0.0f, 80.0f}, {780.0f, 60.0f}, kPacketDeep, 0.0f);
  popup::Label("Title", card, "新人红包", {0.0f, 400.0f}, {700.0f, 120.0f}, 84, kGoldText, true)
      ->SetShadow(Color(0.5f, 0.12f, 0.1f, 0.5f), {0.0f, -5.0f});
  popup::Label("Greeting", card, "恭喜获得现金红包", {0.0f, 270.0f}, {700.0f, 80.0f}, 48, Color::White(), true);
  // Both pieces have a corner radius of half their side, which makes them discs. The 200-wide rim
  // shows 14 units around the 172-wide seal.
  popup::Panel("SealRim", card, {0.0f, 60.0f}, {200.0f, 200.0f}, Color::Hex(0xE8A317), 100.0f);
  popup::Panel("Seal", card, {0.0f, 60.0f}, {172.0f, 172.0f}, kPacketGold, 86.0f);
  popup::Label("SealMark", card, "福", {0.0f, 60.0f}, {172.0f, 172.0f}, 96, kPacketDeep, true);
  win->txtAmount = popup::Label("Amount", card, "", {0.0f, -150.0f}, {700.0f, 160.0f}, 120, kGoldText, true);
  win->txtAmount->SetShadow(Color(0.5f, 0.12f, 0.1f, 0.5f), {0.0f, -6.0f});
  popup::Label("Hint", card, "领取后存入余额", {0.0f, -260.0f}, {700.0f, 70.0f}, 40, Color::Hex(0xFFD9D2));
  win->btnClaim =
      popup::MakeButton(kHongbaoClaimButtonName, card, "立即领取", {0.0f, -400.0f}, {520.0f, 150.0f}, Color::Hex(0xF6B73C));
  panel->SetActive(false);
  return win;
}

// The one cash-out amount on offer, as a chip with a tick.
engine::Toggle* AmountChip(Transform* card, hb::TixianWin& win) {
  engine::Image* face = popup::Panel("AmountChip", card, {0.0f, -80.0f}, {300.0f, 150.0f}, Color::Hex(0xFFF1D6), 40.0f);
  // The toggle added below uses this image as its target graphic, so the image has to receive
  // taps.
  face->SetRaycastTarget(true);
  popup::Panel("AmountChipRim", face->GetTransform(), {}, {300.0f, 150.0f}, Color(1.0f, 0.62f, 0.3f, 0.35f), 40.0f);
  // Smaller than the rim by 16 each way, which leaves an 8-unit border in the rim's colour.
  popup::Panel("AmountChipFace", face->GetTransform(), {}, {284.0f, 134.0f}, Color::Hex(0xFFF1D6), 34.0f);
  win.txtTixianJine = popup::Label("Threshold", face->GetTransform(), "", {}, {280.0f, 120.0f}, 64, kPacketDeep, true);
  engine::Image* tick = popup::Panel("Tick", face->GetTransform(), {120.0f, -45.0f}, {64.0f, 64.0f}, kPacketRed, 32.0f);
  popup::Label("TickMark", tick->GetTransform(), "✓", {}, {64.0f, 64.0f}, 40, Color::White(), true);
  auto* toggle = face->GetGameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(face);
  // The tick is the toggle's own graphic, so it follows the on and off state without further code
  // here.
  toggle->SetGraphic(tick);
  return toggle;
}

hb::TixianWin* BuildTixianWin(Transform* overlay) {
  GameObject* panel = WindowPanel("TixianWin", overlay);
  auto* win = panel->AddComponent<hb::TixianWin>();
  Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {860.0f, 1240.0f}, palette::Peach, 72.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -40.0f}, {800.0f, 1100.0f}, palette::Cream, 56.0f);
  popup::Panel("Ribbon", card, {0.0f, 600.0f}, {520.0f, 140.0f}, kSoftRed, 70.0f);
  popup::Title("Title", card, "提现", {0.0f, 602.0f}, {520.0f, 140.0f}, 76);
  win->btnClose = popup::CloseButton(kTixianCloseButtonName, card, {370.0f, 560.0f}, palette::Grey);

  Transform* balance =
      popup::Panel("Balance", card, {0.0f, 300.0f}, {700.0f, 330.0f}, kPacketRed, 48.0f)->GetTransform();
  popup::Label("BalanceLabel", balance, "我的余额", {0.0f, 105.0f}, {600.0f, 70.0f}, 44, Color::Hex(0xFFE1DC), true);
  win->txtAmount = popup::Label("Amount", balance, "", {0.0f, 5.0f}, {660.0f, 140.0f}, 110, kGoldText, true);
  win->txtUserId = popup::Label("UserId", balance, "", {0.0f, -115.0f}, {660.0f, 60.0f}, 36, Color::Hex(0xFFE1DC));

  popup::Label("ChooseLabel", card, "提现金额", {-250.0f, 60.0f}, {260.0f, 70.0f}, 42, palette::Cocoa, true);
  // Fills two fields of the window: the toggle is returned into btnJine, and the amount's label is
  // written to txtTixianJine through the reference.
  win->btnJine = AmountChip(card, *win);
  win->txtDesc = popup::Label("Desc", card, "", {0.0f, -210.0f}, {720.0f, 70.0f}, 40, palette::Cocoa);
  win->btnTixian = popup::MakeButton(kTixianCashOutButtonName, card, "立即提现", {0.0f, -360.0f}, {520.0f, 150.0f},
                                     palette::Rose);
  win->btnDesc = popup::MakeButton(kTixianDescButtonName, card, "提现说明", {-170.0f, -520.0f}, {290.0f, 100.0f},
                                   palette::Lavender);
  win->btnSugg = popup::MakeButton(kTixianSuggButtonName, card, "意见反馈", {170.0f, -520.0f}, {290.0f, 100.0f},
                                   palette::Sky);
  panel->SetActive(false);
  return win;
}

engine::Prefab OverlayPrefab() {
  // The builder works on whatever root it is handed and captures nothing, so each root it runs on
  // gets windows of its own.
  return engine::Prefab(hb::HongbaoUIs::kResourceName, [](GameObject& root) {
    engine::Canvas* canvas = AddScreenCanvas(root);
    // The windows come first: the overlay hides them all when it wakes.
    hb::HongbaoWin* hongbao = BuildHongbaoWin(root.GetTransform());
    hb::TixianWin* tixian = BuildTixianWin(root.GetTransform());
    auto* uis = root.AddComponent<hb::HongbaoUIs>();
    uis->canvas = canvas;
    // The overlay knows its windows through this list, so a window added to the builder has to be
    // entered here too.
    uis->uis = {hongbao, tixian};
  });
}

engine::Prefab FloatTipPrefab() {
  return engine::Prefab(hb::HongbaoFloatTips::kResourceName, [](GameObject& root) {
    engine::World& world = engine::World::Current();
    // The mask and the message are sibling objects, each with its own canvas and canvas group, so
    // the dim and the text can be faded or shown independently. The component on the root holds
    // both pairs.
    GameObject* maskObject = world.CreateGameObject("FloatTipMask", root.GetTransform());
    engine::Canvas* mask = AddScreenCanvas(*maskObject);
    auto* maskGroup = maskObject->AddComponent<engine::CanvasGroup>();
    popup::Cover("Dim", maskObject->GetTransform(), Color(0.22f, 0.14f, 0.2f, 0.3f));

    GameObject* messageObject = world.CreateGameObject("FloatTipMessage", root.GetTransform());
    engine::Canvas* canvas = AddScreenCanvas(*messageObject);
    auto* group = messageObject->AddComponent<engine::CanvasGroup>();
    // Lets taps pass through the message to what lies beneath it. The mask's group keeps its
    // default setting.
    group->SetBlocksRaycasts(false);
    Transform* pill =
        popup::Panel("Pill", messageObject->GetTransform(), {}, {760.0f, 150.0f}, Color(0.3f, 0.2f, 0.22f, 0.85f), 75.0f)
            ->GetTransform();
    engine::Text* text = popup::Label(kFloatTipTextName, pill, "", {}, {720.0f, 130.0f}, 56, Color::White(), true);

    auto* tips = root.AddComponent<hb::HongbaoFloatTips>();
    tips->mask = mask;
    tips->canvasGroupMask = maskGroup;
    tips->canvas = canvas;
    tips->canvasGroup = group;
    tips->txtMsg = text;
  });
}

}  // namespace

// Has to run before anything loads the overlay or the tip by name, since these calls are what make
// the names known to Resources.
void RegisterHongbaoResources() {
  engine::Resources::Register(hb::HongbaoUIs::kResourceName, std::make_shared<engine::Prefab>(OverlayPrefab()));
  engine::Resources::Register(hb::HongbaoFloatTips::kResourceName, std::make_shared<engine::Prefab>(FloatTipPrefab()));
  // The back key leaves an open red-packet window to its own close button.
  game::ExitDetector::redPacketWindowShowing = [] {
    // The overlay may not exist yet when the back key is pressed. A null result then counts as no
    // window showing, so the check does not depend on the overlay having been built.
    const hb::HongbaoUIs* overlay = hb::HongbaoUIs::InstanceIfAny();
    return overlay && overlay->isShowingAny();
  };
}

void BuildTixianButton(Transform* canvas) {
  engine::Button* button =
      popup::MakeButton(kTixianEntryButtonName, canvas, "提现", {}, {180.0f, 180.0f}, kPacketRed);
  screens::Pin(button, {0.0f, 1.0f}, {130.0f, -420.0f});
  // Centred 60 units right of and above the button's middle and 70 wide, so the coin reaches 95
  // units out and pokes 5 past the edge of the 180-wide button.
  engine::Image* coin = popup::Panel("Coin", button->GetTransform(), {60.0f, 60.0f}, {70.0f, 70.0f}, kPacketGold, 35.0f);
  popup::Label("CoinMark", coin->GetTransform(), "¥", {}, {70.0f, 70.0f}, 44, Color::Hex(0x8C1F1A), true);
  button->GetGameObject()->AddComponent<hb::ButtonTixian>();

  GameObject* finger = engine::CreateUiObject("FingerPoint", button->GetTransform());
  auto* fingerRect = finger->GetComponent<engine::RectTransform>();
  fingerRect->SetSizeDelta({90.0f, 90.0f});
  auto* tip = finger->AddComponent<engine::Image>();
  tip->SetColor(Color(1.0f, 1.0f, 1.0f, 0.9f));
  tip->SetCornerRadius(45.0f);
  // The finger lies over the button as its child, so without this it could take the taps meant for
  // the button.
  tip->SetRaycastTarget(false);
  auto* hint = button->GetGameObject()->AddComponent<hb::FingerClick>();
  hint->fingerPoint = fingerRect;
  // Two poses for the pointing finger: full size at (70, -70), then 30 units further left and up
  // at 0.8 of its size, which makes the 90-unit disc 72 wide. Both are measured within the button,
  // so the hint follows it when the pin changes.
  hint->point0 = {70.0f, -70.0f};
  hint->scale0 = {1.0f, 1.0f};
  hint->point1 = {40.0f, -40.0f};
  hint->scale1 = {0.8f, 0.8f};
}

}  // namespace content
