/*
 * Subscribes to the box state event while enabled and turns each state into one comparison that
 * shows or hides the canvas.
 */
#include "game/customization/LBStickerSetting.h"

#include "game/lunchbox/LunchBox.h"

namespace game {

void LBStickerSetting::OnEnable() { LunchBox::s_OnStateChanged_event.Add(this, &LBStickerSetting::OnLunchBoxStateChanged); }

void LBStickerSetting::OnDisable() {
  LunchBox::s_OnStateChanged_event.Remove(this, &LBStickerSetting::OnLunchBoxStateChanged);
}

void LBStickerSetting::OnLunchBoxStateChanged(LunchBoxState state) {
  if (canvas_Gobj) canvas_Gobj->SetActive(state == LunchBoxState::PlaceStickers);
}

}  // namespace game
