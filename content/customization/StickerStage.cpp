/*
 * Builds the hidden screen on which the player picks stickers and places them on the lunch box: a
 * tray of tiles, three buttons, two hints and the painter that puts the picture on the box.
 * BuildStickerStage creates the objects and stores pointers to the parts in PlaceStickers, which
 * takes the undo, clear and OK clicks from then on. A tap on a tile goes to its ChooseButton, and
 * LunchBoxStickerButton ties that button to a sticker code. The codes drive the layout, so their
 * numeric order is the order of the tiles.
 */
#include "content/customization/StickerStage.h"

#include "content/customization/ChooseTileParts.h"
#include "content/customization/CustomizationPanels.h"
#include "content/customization/StickerArt.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/facilities/paint/DecalFollowPointer.h"
#include "engine/facilities/paint/HitNearby.h"
#include "engine/facilities/paint/PaintDecal.h"
#include "engine/input/TouchGestures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonSound.h"
#include "game/customization/ChooseButton.h"
#include "game/customization/GetDailyRewardStickers.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/customization/LunchBoxStickerButton.h"
#include "game/customization/PlaceStickers.h"

#include <algorithm>

namespace content {

using engine::Color;
using engine::Vector2;
using game::LBStickerCode;
namespace palette = popup::palette;

namespace {

// Four compact rows at the bottom, so the box stays in view above them.
constexpr int kTilesPerRow = 9;
constexpr float kTileSize = 96.0f;
// Leaves 14 between faces, so the outline of a chosen tile, which sticks out by 11 on each side,
// stays clear of the neighbouring faces. Nine tiles span 8 * 110 + 96 = 976 of the tray's 1040.
constexpr float kTileStep = 110.0f;
constexpr float kTrayBottom = 270.0f;
constexpr LBStickerCode kTryIt[] = {LBStickerCode::RainBow, LBStickerCode::Ipod, LBStickerCode::Pride_7,
                                    LBStickerCode::Valentine_2, LBStickerCode::Insect_3};

game::LunchBoxStickerButton* BuildTile(LBStickerCode code, engine::Transform* tray, Vector2 at) {
  engine::GameObject* object = engine::CreateUiObject(StickerTileName(code), tray);
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta({kTileSize, kTileSize});
  rect->SetAnchoredPosition(at);
  engine::Transform* t = object->GetTransform();
  // The ring behind the face is the outline of the chosen tile; the dot under it its mark.
  auto* outline = engine::CreateUiObject("Outline", t)->AddComponent<engine::Outline>();
  outline->GetRectTransform()->SetSizeDelta({kTileSize + 22.0f, kTileSize + 22.0f});
  outline->SetColor(palette::Rose);
  outline->SetCornerRadius((kTileSize + 22.0f) * 0.5f);
  // The outline, picture and mark let touches through to the face, which is the button's target.
  outline->SetRaycastTarget(false);
  outline->SetEnabled(false);
  engine::Image* face = popup::Panel("Face", t, {}, {kTileSize, kTileSize}, palette::Cream, kTileSize * 0.5f);
  face->SetRaycastTarget(true);
  engine::Image* picture = popup::Panel("Picture", face->GetTransform(), {}, {kTileSize * 0.86f, kTileSize * 0.86f},
                                        Color::White(), 0.0f);
  picture->SetSprite(engine::Sprite::Create(StickerPicture(code)));
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  engine::Image* mark = popup::Panel("Selected", t, {0.0f, -kTileSize * 0.5f - 6.0f}, {22.0f, 22.0f}, palette::Rose, 11.0f);
  mark->SetRaycastTarget(false);
  mark->SetEnabled(false);

  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  object->AddComponent<game::ButtonSound>();
  auto* choose = object->AddComponent<game::ChooseButton>();
  choose->type = game::ChooseButtonType::StickerButton;
  choose->useSelectionImage = true;
  choose->useOutline = true;
  choose->m_Selected_image = mark;
  // Also decides about the badges below; for other tiles both badge pointers are left unset here.
  choose->RvOnlyChoose = IsTryItSticker(code);
  choose->chooseButton_FB = TileFeedback("ChooseButton_FB", t, "click");
  choose->adNotReady_FB = TileFeedback("AdNotReady_FB", t, "whoosh");
  if (choose->RvOnlyChoose) {
    // The video badge: the tile opens after a video.
    choose->TryRv_Gobj = TileBadge("TryRv", t, "▶", palette::Rose, kTileSize, 0.38f, 44.0f);
    choose->TryNoRv_Gobj = TileBadge("TryNoRv", t, "…", palette::Grey, kTileSize, 0.38f, 44.0f);
  }
  button->onClick.Add(choose, &game::ChooseButton::ChooseButtonClicked);
  auto* sticker = object->AddComponent<game::LunchBoxStickerButton>();
  sticker->StickerCode = code;
  sticker->chooseButton = choose;
  return sticker;
}

// Under the stage title, clear of the box and the tiles.
engine::GameObject* Hint(const std::string& name, engine::Transform* panel, const std::string& text) {
  engine::Image* ribbon = popup::Panel(name, panel, {}, {760.0f, 96.0f}, Color(1.0f, 1.0f, 1.0f, 0.85f), 48.0f);
  ribbon->SetRaycastTarget(false);
  screens::Pin(ribbon, {0.5f, 1.0f}, {0.0f, -610.0f});
  popup::Label(name + "_Text", ribbon->GetTransform(), text, {}, {740.0f, 90.0f}, 44, palette::Cocoa, true);
  // The hint starts hidden, and its object is returned so that the stage can show it.
  ribbon->GetGameObject()->SetActive(false);
  return ribbon->GetGameObject();
}

engine::Button* StageButton(const char* name, engine::Transform* panel, const char* caption, float x, float width,
                            Color color) {
  engine::Button* button = popup::MakeButton(name, panel, caption, {}, {width, 130.0f}, color);
  // The centre sits at 170 and the height is 130, so the buttons end at 235, below the tray's edge
  // at 270.
  screens::Pin(button, {0.5f, 0.0f}, {x, 170.0f});
  return button;
}

// The painter hovers over the box being decorated; its height does not matter, it paints
// straight down.
engine::GameObject* BuildPainter(game::LunchBoxCustomization& flow) {
  // Hangs under the flow object and not under the sticker panel, so hiding the panel does not
  // deactivate the painter.
  engine::GameObject* painter = engine::World::Current().CreateGameObject(kStickerDecalPainterName, flow.GetTransform());
  auto* decal = painter->AddComponent<engine::PaintDecal>();
  // Starts fully transparent, so the painter leaves no visible mark until its opacity is raised.
  decal->SetOpacity(0.0f);
  decal->SetRadius(game::PlaceStickers::defaultBrushRadius);
  painter->AddComponent<engine::HitNearby>()->decal = decal;
  painter->AddComponent<engine::DecalFollowPointer>();
  return painter;
}

}  // namespace

std::string StickerTileName(LBStickerCode code) { return std::string("StickerTile_") + game::ToString(code); }

bool IsTryItSticker(LBStickerCode code) { return std::find(std::begin(kTryIt), std::end(kTryIt), code) != std::end(kTryIt); }

bool IsDailyRewardSticker(LBStickerCode code) {
  return code == LBStickerCode::Unicorn_1_DR || code == LBStickerCode::Unicorn_2_DR || code == LBStickerCode::Kitty_1_DR;
}

engine::GameObject* BuildStickerStage(engine::Transform* canvas, game::LunchBoxCustomization& flow) {
  engine::GameObject* panel = screens::MakeScreenPanel("StickerPanel", canvas);
  auto* stage = panel->AddComponent<game::PlaceStickers>();
  stage->lunchBoxCustomization_ref = &flow;
  engine::GameObject* content = screens::MakeScreenPanel("StickerPanelContent", panel->GetTransform());
  // The component sits on the outer panel and is handed the inner one, so the content can be
  // hidden while the component stays active.
  stage->canvas_Gobj = content;
  engine::Transform* t = content->GetTransform();
  StageTitle(t, "贴上贴纸");

  // Codes are taken to run from 1 to Kitty_1_DR without gaps. A sticker added after it in the enum
  // gets no tile until this line names the new last one.
  const int count = static_cast<int>(LBStickerCode::Kitty_1_DR);
  // Rounds up: 28 stickers would need (28 + 8) / 9 = 4 rows, and the tray is then 40 + 4 * 110 =
  // 480 high.
  const int rows = (count + kTilesPerRow - 1) / kTilesPerRow;
  const float trayHeight = 40.0f + kTileStep * rows;
  engine::Image* tray = popup::Panel("StickerTray", t, {}, {1040.0f, trayHeight}, palette::Cream, 48.0f);
  screens::Pin(tray, {0.5f, 0.0f}, {0.0f, kTrayBottom + trayHeight * 0.5f});
  auto* dailyRewards = panel->AddComponent<game::GetDailyRewardStickers>();
  for (int i = 0; i < count; ++i) {
    const auto code = static_cast<LBStickerCode>(i + 1);
    const int row = i / kTilesPerRow, column = i % kTilesPerRow;
    // The last row may be shorter and is centred by its own count: nine tiles start at x = -440,
    // seven at -330. With four rows, y runs from 165 down to -165.
    const int inRow = std::min(kTilesPerRow, count - row * kTilesPerRow);
    const float x = (static_cast<float>(column) - (inRow - 1) * 0.5f) * kTileStep;
    const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * kTileStep;
    game::LunchBoxStickerButton* tile = BuildTile(code, tray->GetTransform(), {x, y});
    // Filled for each code, hidden tiles included, in the same order as the tray.
    stage->lbStickers.push_back({code, StickerPicture(code)});
    if (IsDailyRewardSticker(code)) {
      // Daily reward tiles are built hidden but keep their place in the grid, and
      // GetDailyRewardStickers receives them in its own list.
      tile->GetGameObject()->SetActive(false);
      dailyRewards->dailyRewardStickersButtons.emplace_back(tile);
    }
  }

  engine::Button* undo = StageButton(kStickersUndoButtonName, t, "撤销", -360.0f, 280.0f, palette::Sky);
  engine::Button* clear = StageButton(kStickersClearButtonName, t, "清除", 0.0f, 280.0f, palette::Butter);
  engine::Button* ok = StageButton(kStickersOkButtonName, t, "完成", 360.0f, 280.0f, palette::Rose);
  undo->onClick.Add(stage, &game::PlaceStickers::UndoButton_Clicked);
  clear->onClick.Add(stage, &game::PlaceStickers::ClearButton_Clicked);
  ok->onClick.Add(stage, &game::PlaceStickers::StickersOkButton_Clicked);
  stage->stickersOk_button = ok;
  // Placed under the panel and not its content, so hiding the content does not switch the feedback
  // off.
  auto* okFeedback = engine::World::Current().CreateGameObject("StickersOk_FB", panel->GetTransform())->AddComponent<engine::Feedback>();
  okFeedback->AddPart<engine::SoundPart>("chime", 0.9f);
  okFeedback->AddPart<engine::ScalePunchPart>(ok->GetTransform(), engine::Vector3(0.15f), 0.3f);
  stage->stickersOk_FB = okFeedback;

  stage->chooseSticker_Gobj = Hint(kChooseStickerHintName, t, "选一张贴纸，拖到餐盒上");
  stage->pinchTutorial_Gobj = Hint(kPinchHintName, t, "双指捏合缩放，转动旋转");

  engine::GameObject* painter = BuildPainter(flow);
  stage->StickerDecalPainter = painter;
  stage->p3DPaintDecal = painter->GetComponent<engine::PaintDecal>();
  stage->P3DHitNearby = painter->GetComponent<engine::HitNearby>();
  // One unit above the flow object as it stands now; the stored point does not follow later moves
  // of that object.
  stage->resetPainterPosition = flow.GetTransform()->GetPosition() + engine::Vector3(0.0f, 1.0f, 0.0f);
  painter->GetTransform()->SetPosition(stage->resetPainterPosition);
  // Searched for below the flow object, so the gestures must already exist there when the stage is
  // built.
  stage->touchGestures = flow.GetComponentInChildren<engine::TouchGestures>(true);
  // Hidden last, once everything is wired; the caller gets an inactive panel and has to activate
  // it to show the stage.
  panel->SetActive(false);
  return panel;
}

}  // namespace content
