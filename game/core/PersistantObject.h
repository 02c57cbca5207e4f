#pragma once
// Everything placed under this object survives scene loads; a second copy arriving with a
// reloaded scene removes itself.
#include "game/core/GenericSingleton.h"

namespace game {

class PersistantObject : public GenericSingleton<PersistantObject> {};

}  // namespace game
