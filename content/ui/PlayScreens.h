#pragma once
// The loading overlay of the screen manager, shown while a day scene loads; built hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

engine::GameObject* BuildLoadingScreen(engine::Transform* screens);

}  // namespace content
