#pragma once
// Scales a special item as it is picked up and returned: larger in the hand, tray size on the tray.
#include "engine/core/Engine.h"

namespace game {

class SpecialItem;
enum class SpecialItemState : std::int32_t;

class SpecialItemTransforms : public engine::Behaviour {
 public:
  engine::Vector3 unpickedScale{1.0f};
  engine::Vector3 pickedScale{1.0f};
  engine::Ref<SpecialItem> specialItem_ref;

  void OnItemStateChanged(SpecialItemState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
