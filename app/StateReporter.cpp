/*
 * Prints and counts game-state changes. It is subscribed to the static event only between OnEnable
 * and OnDisable, and each line is flushed so that it shows at once when stdout is a pipe.
 */
#include "app/StateReporter.h"

#include "game/core/GameManager.h"

#include <cstdio>

namespace app {

void StateReporter::OnEnable() { game::GameManager::s_OnStateChanged_event.Add(this, &StateReporter::OnStateChanged); }

void StateReporter::OnDisable() {
  game::GameManager::s_OnStateChanged_event.Remove(this, &StateReporter::OnStateChanged);
}

void StateReporter::OnStateChanged(game::GameState state) {
  ++changes;
  std::printf("frame %6lld  t=%8.2fs  game state -> %s\n", static_cast<long long>(engine::Time::FrameCount()),
              engine::Time::Now(), game::ToString(state));
  std::fflush(stdout);
}

}  // namespace app
