/*
 * Passes the sticker stage's static events on to the texture component found on the same object.
 * OnEnable decides whether this box follows the stage, and OnDisable relies on that decision both
 * to unsubscribe and to allow a save. Without a texture component the handlers do nothing.
 */
#include "game/customization/LunchBoxPaintable.h"

#include "engine/facilities/paint/Paintable.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "game/customization/PlaceStickers.h"

namespace game {

void LunchBoxPaintable::OnEnable() {
  paintableTexture = GetComponent<engine::PaintableTexture>();
  if (!paintable) paintable = GetComponent<engine::Paintable>();
  // Remembered apart from onlyLoad, so that a change of onlyLoad while the box is shown cannot
  // leave handlers subscribed after OnDisable.
  following_ = !onlyLoad;
  if (following_) {
    PlaceStickers::s_StickersOkButtonClicked_event.Add(this, &LunchBoxPaintable::OnStickersOk);
    PlaceStickers::s_ClearButtonClicked_event.Add(this, &LunchBoxPaintable::ClearTexture);
    PlaceStickers::s_UndoButtonClicked_event.Add(this, &LunchBoxPaintable::UndoTexture);
    PlaceStickers::s_PaintHit_event.Add(this, &LunchBoxPaintable::StoreState);
  }
  if (paintableTexture) paintableTexture->Load();
}

void LunchBoxPaintable::OnDisable() {
  if (following_) {
    PlaceStickers::s_StickersOkButtonClicked_event.Remove(this, &LunchBoxPaintable::OnStickersOk);
    PlaceStickers::s_ClearButtonClicked_event.Remove(this, &LunchBoxPaintable::ClearTexture);
    PlaceStickers::s_UndoButtonClicked_event.Remove(this, &LunchBoxPaintable::UndoTexture);
    PlaceStickers::s_PaintHit_event.Remove(this, &LunchBoxPaintable::StoreState);
  }
  // Only a painting that changed is written back: a box put away unchanged must not overwrite
  // what another box of its model saved meanwhile.
  if (following_ && paintableTexture && paintableTexture->HasUnsavedChanges()) paintableTexture->Save();
  following_ = false;
}

void LunchBoxPaintable::ClearTexture() {
  if (paintableTexture) paintableTexture->Clear();
}

void LunchBoxPaintable::UndoTexture() {
  if (paintableTexture && !paintableTexture->Undo()) paintableTexture->Clear();
}

// PlaceStickers raises this event ahead of the hit, so the stored state is the painting without
// the new sticker.
void LunchBoxPaintable::StoreState() {
  if (paintableTexture) paintableTexture->StoreState();
}

// Comes after the final stamp has been requested, so saving follows the last change of the stage.
void LunchBoxPaintable::OnStickersOk() {
  if (paintableTexture) paintableTexture->Save();
}

}  // namespace game
