#pragma once
// Marks the tray that holds a special level's items: a released item returns under it.
#include "engine/core/Engine.h"

namespace game {

class SpecialItemsSetting : public engine::Behaviour {};

}  // namespace game
