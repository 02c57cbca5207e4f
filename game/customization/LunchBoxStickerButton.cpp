/*
 * Turns a choice on the tile's ChooseButton into a static event carrying the sticker code, which
 * PlaceStickers listens to while enabled.
 */
#include "game/customization/LunchBoxStickerButton.h"

#include "game/customization/ChooseButton.h"

namespace game {

void LunchBoxStickerButton::OnEnable() {
  // A ChooseButton assigned beforehand is kept.
  if (!chooseButton) chooseButton = GetComponent<ChooseButton>();
  if (chooseButton) chooseButton->LocalClickShare_event.Add(this, &LunchBoxStickerButton::OnButtonClicked);
}

void LunchBoxStickerButton::OnDisable() {
  if (chooseButton) chooseButton->LocalClickShare_event.Remove(this, &LunchBoxStickerButton::OnButtonClicked);
}

void LunchBoxStickerButton::OnButtonClicked() { s_StickerButtonClicked_event.Invoke(StickerCode); }

}  // namespace game
