#pragma once
// Asks every 3 s of real time whether a video of a placement is ready, and says so once.
#include "engine/core/Engine.h"

#include <functional>
#include <string>

namespace game {

class AdBtnRefresh : public engine::Behaviour {
 public:
  static constexpr float kRetrySeconds = 3.0f;

  std::string place;
  std::function<void()> readyCallback;

  // Replaces a check in progress; an empty place asks nothing.
  void StartCheckADReady(const std::string& place, std::function<void()> readyCallback);

 private:
  engine::Routine CheckADReady();

  engine::Coroutine checking_;
};

}  // namespace game
