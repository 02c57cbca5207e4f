#pragma once
// Vibration and quitting through the channel.
namespace channel {

class ToolManager {
 public:
  static void ShockPhone();
  static void ApplicationExit();
};

}  // namespace channel
