#pragma once
// One window of the red-packet overlay: shown with the action to run when the player leaves it
// ("back"), hidden with or without running it.
#include "engine/core/Engine.h"

#include <functional>
#include <string>

namespace game::HongbaoStarter {

using BackAction = std::function<void()>;

class HongbaoUI : public engine::Behaviour {
 public:
  BackAction handlerBack;

  virtual void Show(BackAction back);
  void Hide(bool invokeHandlerBack);
  bool IsShowing() const;

  // A balance as the windows write it: "8.88元".
  static std::string AmountText(float yuan);
};

}  // namespace game::HongbaoStarter
