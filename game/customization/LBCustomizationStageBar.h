#pragma once
// The three-slot bar over the customisation stages: box, colour, stickers. The box slot is laid
// out as done; the colour and sticker slots light up as the player reaches them.
#include "engine/core/Engine.h"
#include "game/customization/LBCustomizationState.h"

#include <vector>

namespace game {

class StageSlotUI;

class LBCustomizationStageBar : public engine::Behaviour {
 public:
  static constexpr std::size_t kColorSlot = 1;
  static constexpr std::size_t kStickerSlot = 2;

  engine::Ref<engine::GameObject> canvas;
  std::vector<engine::Ref<StageSlotUI>> slotUISlots;  // at least three

  void OnLBCustomizationState(LBCustomizationState state);
  void OnStickersOk();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCanvas(bool shown);
  void SetSlot(std::size_t index, bool active);
};

}  // namespace game
