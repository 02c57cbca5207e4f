#pragma once
// A sticker tile: when its ChooseButton is chosen (after the video, for a try-it tile), it tells
// the sticker stage which sticker was picked.
#include "engine/core/Engine.h"
#include "game/customization/LBStickerCode.h"

namespace game {

class ChooseButton;
class PlaceStickers;

class LunchBoxStickerButton : public engine::Behaviour {
 public:
  static inline engine::Event<LBStickerCode> s_StickerButtonClicked_event;

  LBStickerCode StickerCode = LBStickerCode::none;
  engine::Ref<PlaceStickers> placeStickers_ref;
  engine::Ref<ChooseButton> chooseButton;

  LBStickerCode Code() const { return StickerCode; }
  void OnButtonClicked();

 protected:
  // Finds the ChooseButton on this object when none was given, and listens to its choices.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
