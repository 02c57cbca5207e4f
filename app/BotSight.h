#pragma once
// What the bot can see on the screen: where a world point shows through a camera, what the
// game's own rays would hit there, and whether a finger could go down at a point without
// landing on a UI element.
#include "engine/core/Engine.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace app {

// The picking rays of the game reach this far.
inline constexpr float kBotRayDistance = 15.0f;

// The screen point of `world` through `camera`, when it lies in front of the camera and inside its
// viewport shrunk by `inset` (a fraction of the viewport on each side).
std::optional<engine::Vector2> ScreenPointOf(const engine::Camera& camera, engine::Vector3 world, float inset = 0.0f);
// The nearest collider on the layers of `mask` under the screen point, and where it was hit.
engine::Collider* CastThrough(const engine::Camera& camera, engine::Vector2 screen, int mask,
                              engine::Vector3* point = nullptr);
bool IsOpenScreenPoint(engine::Vector2 point);
// Whether the object is `ancestor` or lies below it.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor);
// Whether the object's name holds any of the words (given in lower case), whatever the case of
// its letters: the bot tells buttons apart by what their names say they do.
bool NameHasAny(const engine::GameObject& object, std::initializer_list<std::string_view> words);

}  // namespace app
