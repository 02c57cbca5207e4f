#pragma once
// Declares the close-box event; nothing raises or hears it yet.
#include "engine/core/Engine.h"

namespace game {

class LevelRefree : public engine::Behaviour {
 public:
  static inline engine::Event<> s_CloseBox_event;
};

}  // namespace game
