#pragma once
// On the "ad4399" channel the caption of its object reads "放弃" (give up).
#include "engine/core/Engine.h"

namespace game {

class Channel4399Setting : public engine::Behaviour {
 public:
  static constexpr const char* kCaption = "放弃";

 protected:
  void Start() override;
};

}  // namespace game
