#pragma once
// The painted stickers of one box model: loaded when the box shows, so every box of the model
// wears them; on the box being decorated it also follows the sticker stage (a stored state
// before each stamp, undo, clear) and saves the painting on OK and when the box is put away.
#include "engine/core/Engine.h"

namespace engine {
class Paintable;
class PaintableTexture;
}  // namespace engine

namespace game {

class LunchBoxData;

class LunchBoxPaintable : public engine::Behaviour {
 public:
  engine::Ref<engine::Paintable> paintable;
  engine::Ref<engine::PaintableTexture> paintableTexture;
  engine::Ref<LunchBoxData> lunchBoxData_parent_ref;
  // Level and shelf boxes only show the painting: they neither follow the stage nor save.
  bool onlyLoad = false;

  void ClearTexture();
  // Steps back one stored state, or clears when there is none.
  void UndoTexture();
  void StoreState();
  void OnStickersOk();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool following_ = false;  // subscribed to the sticker stage
};

}  // namespace game
