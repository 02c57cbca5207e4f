#include "channel/PayManager.h"

#include "channel/DesktopChannel.h"
#include "engine/log/Log.h"

namespace channel {

bool PayManager::IsSupportExit() { return DesktopChannel::Get().Settings().supportExit; }

// The desktop's "exit dialog" is the window closing.
void PayManager::OpenExitGame() {
  engine::Log::Debug("desktop channel: exit dialog confirmed");
  engine::World::Current().RequestQuit();
}

void PayManager::OpenMoreGame() { DesktopChannel::Get().OpenNamedPage("moreGames"); }

}  // namespace channel
