/*
 * Builds the screen on which a box colour is picked: a tray of round tiles, one for each shipped
 * scheme, and a button that confirms. A tap on a tile goes to its ChooseButton, while the
 * LunchBoxColorButton beside it holds the colour code; the confirm button calls the selecter on
 * the panel. Tiles and selecter draw on the same loaded schemes, the tiles for their face colours
 * and the selecter through the shared material asset.
 */
#include "content/customization/ColorStage.h"

#include "content/customization/BoxColors.h"
#include "content/customization/ChooseTileParts.h"
#include "content/customization/CustomizationPanels.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ButtonSound.h"
#include "game/customization/ChooseButton.h"
#include "game/customization/LunchBoxColorButton.h"
#include "game/customization/LunchBoxColorSelecter.h"
#include "game/customization/LunchBoxCustomization.h"

namespace content {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

namespace {

// The step leaves a gap of 25 between tiles. A full row spans 5 * 165 + 140 = 965, which fits the
// tray's width of 1020; a change to one of these numbers has to keep that true.
constexpr int kTilesPerRow = 6;
constexpr float kTileSize = 140.0f;
constexpr float kTileStep = 165.0f;

void BuildTile(const BoxColorScheme& scheme, engine::Transform* row, Vector2 at) {
  const std::string name = ColorTileName(scheme.code);
  engine::GameObject* object = engine::CreateUiObject(name, row);
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta({kTileSize, kTileSize});
  rect->SetAnchoredPosition(at);
  engine::Transform* t = object->GetTransform();
  // The mark sits behind the face, so it reads as a ring around the chosen tile.
  engine::Image* mark = popup::Panel("Selected", t, {}, {kTileSize + 28.0f, kTileSize + 28.0f}, palette::Cocoa,
                                     (kTileSize + 28.0f) * 0.5f);
  engine::Image* face = popup::Panel("Body", t, {}, {kTileSize, kTileSize}, scheme.body, kTileSize * 0.5f);
  // The face is also the button's target graphic, so it has to take the touches for the tile.
  face->SetRaycastTarget(true);
  popup::Panel("Lid", face->GetTransform(), {0.0f, kTileSize * 0.2f}, {kTileSize * 0.72f, kTileSize * 0.26f}, scheme.lid,
               kTileSize * 0.13f);
  popup::Panel("Accent", face->GetTransform(), {0.0f, -kTileSize * 0.16f}, {kTileSize * 0.3f, kTileSize * 0.14f},
               scheme.accent, kTileSize * 0.07f);

  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  object->AddComponent<game::ButtonSound>();
  auto* choose = object->AddComponent<game::ChooseButton>();
  choose->type = game::ChooseButtonType::LunchBoxColorButton;
  choose->useSelectionImage = true;
  choose->m_Selected_image = mark;
  choose->RvOnlyChoose = scheme.tryIt;
  choose->chooseButton_FB = TileFeedback("ChooseButton_FB", t, "click");
  choose->adNotReady_FB = TileFeedback("AdNotReady_FB", t, "aww");
  // Only a try-it tile gets the two badges; on the other tiles these fields keep their defaults.
  // Both badges sit in the same corner, so they are meant to be shown in turn.
  if (scheme.tryIt) {
    choose->TryRv_Gobj = TileBadge("TryRv", t, "试", palette::Mint, kTileSize, 0.34f, 64.0f);
    choose->TryNoRv_Gobj = TileBadge("TryNoRv", t, "…", palette::Grey, kTileSize, 0.34f, 64.0f);
  }
  button->onClick.Add(choose, &game::ChooseButton::ChooseButtonClicked);
  object->AddComponent<game::LunchBoxColorButton>()->colorCode = scheme.code;
  // Disables the image rather than its object, so the tile starts without its ring.
  mark->SetEnabled(false);
}

}  // namespace

std::string ColorTileName(game::LunchBoxColorCode code) { return "ColorTile_" + game::ToString(code); }

engine::GameObject* BuildColorStage(engine::Transform* canvas, game::LunchBoxCustomization& flow) {
  engine::GameObject* panel = screens::MakeScreenPanel("ColorPanel", canvas);
  auto* selecter = panel->AddComponent<game::LunchBoxColorSelecter>();
  selecter->data = DefaultBoxColorData();
  selecter->lunchBoxCustomization_ref = &flow;
  // The selecter sits on the outer panel and is handed this inner one, so hiding the inner one
  // does not deactivate the object the selecter lives on.
  engine::GameObject* content = screens::MakeScreenPanel("ColorPanelContent", panel->GetTransform());
  selecter->canvas_Gobj = content;
  engine::Transform* t = content->GetTransform();
  StageTitle(t, "选择颜色");

  const auto& schemes = BoxColors::Default().Schemes();
  // Division rounded up: 8 schemes give (8 + 5) / 6 = 2 rows, and the tray is then 70 + 2 * 165 =
  // 400 high. An empty list gives 0 rows and a tray without tiles.
  const int rows = (static_cast<int>(schemes.size()) + kTilesPerRow - 1) / kTilesPerRow;
  engine::Image* tray = popup::Panel("ColorTray", t, {}, {1020.0f, 70.0f + kTileStep * rows}, palette::Cream, 60.0f);
  screens::Pin(tray, {0.5f, 0.0f}, {0.0f, 560.0f});
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    const int row = static_cast<int>(i) / kTilesPerRow;
    const int column = static_cast<int>(i) % kTilesPerRow;
    // A last row that is not full is centred by its own count. With 8 schemes the second row holds
    // 2 tiles, at x -82.5 and 82.5, while the first row runs from -412.5 to 412.5. The rows are
    // centred likewise: y is 82.5 for the first and -82.5 for the second.
    const int inRow = std::min(kTilesPerRow, static_cast<int>(schemes.size()) - row * kTilesPerRow);
    const float x = (static_cast<float>(column) - (inRow - 1) * 0.5f) * kTileStep;
    const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * kTileStep;
    BuildTile(schemes[i], tray->GetTransform(), {x, y});
  }

  engine::Button* ok = popup::MakeButton(kColorOkButtonName, t, "下一步", {}, {520.0f, 160.0f}, palette::Rose);
  screens::Pin(ok, {0.5f, 0.0f}, {0.0f, 300.0f});
  ok->onClick.Add(selecter, &game::LunchBoxColorSelecter::ColorOkButton_Clicked);
  selecter->colorOk_button = ok;
  panel->SetActive(false);
  return panel;
}

}  // namespace content
