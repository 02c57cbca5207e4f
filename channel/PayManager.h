#pragma once
// The channel's exit dialog and game list.
namespace channel {

class PayManager {
 public:
  // The channel has an exit dialog of its own, which OpenExitGame opens.
  static bool IsSupportExit();
  static void OpenExitGame();
  static void OpenMoreGame();
};

}  // namespace channel
