#pragma once
// The sticker stage of the customisation: the decal in hand follows the finger over the box, is
// resized with a pinch and turned with a twist, and is painted onto the box when the player moves
// on after adjusting it.
#include "engine/core/Engine.h"

namespace game {

class PlaceStickers : public engine::Behaviour {
 public:
  static inline engine::Event<> s_StickersOkButtonClicked_event;
  static inline engine::Event<> s_ClearButtonClicked_event;
  // Undo with nothing in hand: the painted boxes step back.
  static inline engine::Event<> s_UndoButtonClicked_event;
  // Every undo, whatever it removes.
  static inline engine::Event<> s_UndoButtonClickedInitial_event;
  // Just before each stamp, so the painted boxes can store an undo state.
  static inline engine::Event<> s_PaintHit_event;
};

}  // namespace game
