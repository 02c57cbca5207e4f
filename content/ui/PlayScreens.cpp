/*
 * Builds the loading overlay from flat pop-up panels and returns it inactive, so whoever shows it
 * only has to activate it.
 */
#include "content/ui/PlayScreens.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
using engine::Color;
namespace palette = popup::palette;
}  // namespace

engine::GameObject* BuildLoadingScreen(engine::Transform* screens) {
  engine::GameObject* panel = screens::MakeScreenPanel("LoadingScreen", screens);
  popup::Cover("Background", panel->GetTransform(), palette::Peach);
  // Soft dots of the palette, like a tablecloth, so the wait is not a flat page.
  const Color dots[] = {palette::Pink, palette::Mint, palette::Butter, palette::Sky, palette::Lavender};
  // Fifteen dots in three rows of five, with the middle row shifted by half a step so the rows
  // interlock. For example, i = 7 is column 2 of row 1 and lands at (115, 0), while i = 0 lands at
  // (-460, -620). Colours repeat by column.
  for (int i = 0; i < 15; ++i) {
    const float x = static_cast<float>((i % 5) - 2) * 230.0f + ((i / 5) % 2 ? 115.0f : 0.0f);
    const float y = static_cast<float>(i / 5 - 1) * 620.0f;
    // A radius of 60 on a 120 square gives a full circle.
    popup::Panel("Dot", panel->GetTransform(), {x, y}, {120.0f, 120.0f}, Color(dots[i % 5].r, dots[i % 5].g, dots[i % 5].b, 0.55f), 60.0f);
  }
  engine::Image* card = popup::Panel("TitleCard", panel->GetTransform(), {0.0f, 120.0f}, {760.0f, 300.0f}, palette::Cream, 90.0f);
  popup::Label("Title", card->GetTransform(), "便当日记", {0.0f, 30.0f}, {740.0f, 150.0f}, 110, palette::Rose, true)
      ->SetOutline(Color::White(), 6.0f);
  popup::Label("Loading", card->GetTransform(), "加载中…", {0.0f, -80.0f}, {600.0f, 80.0f}, 50, palette::Cocoa, true);
  panel->SetActive(false);
  return panel;
}

}  // namespace content
