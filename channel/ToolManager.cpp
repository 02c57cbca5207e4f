/*
 * Passes two requests on: vibration to the desktop channel, quitting to the current world.
 */
#include "channel/ToolManager.h"

#include "channel/DesktopChannel.h"

namespace channel {

void ToolManager::ShockPhone() { DesktopChannel::Get().Vibrate(); }

void ToolManager::ApplicationExit() { engine::World::Current().RequestQuit(); }

}  // namespace channel
