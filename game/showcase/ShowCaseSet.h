#pragma once
// Marks the root of one arrangement of the showcase room: its place points and characters.
#include "engine/core/Engine.h"

namespace game {

class ShowCaseSet : public engine::Behaviour {};

}  // namespace game
