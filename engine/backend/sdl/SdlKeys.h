#pragma once
// SDL's key codes as the engine's; KeyCode::None for keys the engine does not name.
#include "engine/input/KeyCode.h"

#include <SDL.h>

namespace engine::sdl {

KeyCode ToKeyCode(SDL_Keycode key);

}  // namespace engine::sdl
