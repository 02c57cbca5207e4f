#pragma once
// Clicks UI by object name for tests and the autoplay bot: taps the centre of the named active
// object's rect through the input simulator, so the touch is routed like a player's (a covered
// or locked button stays unclicked). Steps the world two frames.
#include "engine/core/World.h"

#include <string_view>

namespace engine {

class UIClick {
 public:
  // False, with a warning, when no active UI object of that name exists.
  static bool Tap(std::string_view objectName, World& world = World::Current());
};

}  // namespace engine
