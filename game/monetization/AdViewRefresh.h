#pragma once
// Keeps a video button hidden (scale 0) until a video of its placement is ready.
#include "engine/core/Engine.h"

#include <string>

namespace game {

class AdViewRefresh : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> btn;
  std::string place;
  engine::Vector3 originScale{1.0f, 1.0f, 1.0f};

 protected:
  void OnEnable() override;
};

}  // namespace game
