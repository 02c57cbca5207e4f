/*
 * Raises lunch box state events by hand and checks that the sticker setting switches its canvas on
 * for PlaceStickers and off for the other states tried.
 */
#include "game/customization/LBStickerSetting.h"
#include "game/lunchbox/LunchBox.h"
#include "tests/support/GameTest.h"

namespace {

using game::LunchBoxState;

class StickerCanvasSetting : public testing_support::GameTest {};

TEST_F(StickerCanvasSetting, TheCanvasShowsOnlyWhileABoxIsInItsStickerShot) {
  engine::GameObject* canvas = MakeObject("StickerCanvas");
  canvas->SetActive(false);
  MakeObject("setting")->AddComponent<game::LBStickerSetting>()->canvas_Gobj = canvas;
  world().Step();
  // PlaceStickers comes twice in a row to show that a repeated state leaves the canvas on instead
  // of toggling it.
  const std::pair<LunchBoxState, bool> steps[] = {
      {LunchBoxState::PlaceStickers, true}, {LunchBoxState::PlaceStickers, true}, {LunchBoxState::Open, false},
      {LunchBoxState::PlaceStickers, true}, {LunchBoxState::StartClosed, false}};
  for (const auto& [state, shown] : steps) {
    game::LunchBox::s_OnStateChanged_event.Invoke(state);
    EXPECT_EQ(canvas->ActiveSelf(), shown) << game::ToString(state);
  }
}

}  // namespace
