/*
 * Follows the customisation flow through its state event and the stickers' OK event, and turns
 * each into canvas visibility and slot looks.
 */
#include "game/customization/LBCustomizationStageBar.h"

#include "game/customization/LunchBoxCustomization.h"
#include "game/customization/PlaceStickers.h"
#include "game/customization/StageSlotUI.h"

namespace game {

void LBCustomizationStageBar::OnEnable() {
  LunchBoxCustomization::s_OnLBCustomizationState_event.Add(this, &LBCustomizationStageBar::OnLBCustomizationState);
  PlaceStickers::s_StickersOkButtonClicked_event.Add(this, &LBCustomizationStageBar::OnStickersOk);
}

void LBCustomizationStageBar::OnDisable() {
  LunchBoxCustomization::s_OnLBCustomizationState_event.Remove(this, &LBCustomizationStageBar::OnLBCustomizationState);
  PlaceStickers::s_StickersOkButtonClicked_event.Remove(this, &LBCustomizationStageBar::OnStickersOk);
}

void LBCustomizationStageBar::OnLBCustomizationState(LBCustomizationState state) {
  switch (state) {
    case LBCustomizationState::PlaceStikers:
      ShowCanvas(true);
      SetSlot(kColorSlot, true);
      SetSlot(kStickerSlot, true);
      break;
    case LBCustomizationState::SelectColor:
      ShowCanvas(true);
      SetSlot(kColorSlot, true);
      // The player can also arrive here by stepping back from the stickers, so the sticker slot
      // has to be put out explicitly.
      SetSlot(kStickerSlot, false);
      break;
    case LBCustomizationState::none: ShowCanvas(false); break;
    // Opening the box chooser leaves the canvas and the slots as they were.
    case LBCustomizationState::SelectLunchBox: break;
  }
}

void LBCustomizationStageBar::OnStickersOk() { ShowCanvas(false); }

void LBCustomizationStageBar::ShowCanvas(bool shown) {
  if (engine::GameObject* object = canvas.Get()) object->SetActive(shown);
}

void LBCustomizationStageBar::SetSlot(std::size_t index, bool active) {
  // A short list or an empty entry is skipped: with two entries, kStickerSlot (2) is out of range
  // and only the colour slot changes.
  if (index >= slotUISlots.size()) return;
  StageSlotUI* slot = slotUISlots[index].Get();
  if (!slot) return;
  if (active) {
    slot->IsActive();
  } else {
    slot->IsNotActive();
  }
}

}  // namespace game
