#pragma once
// The panels that show the score: the in-play header (day and score, up while a box is filled)
// and the fail screen with its final score. Both built hidden, for the screen manager.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kActiveScreenScoreName = "ActiveScreenScore";
inline constexpr const char* kActiveScreenLevelName = "ActiveScreenLevel";

engine::GameObject* BuildActiveScreen(engine::Transform* screens);
engine::GameObject* BuildFailScreen(engine::Transform* screens);

}  // namespace content
