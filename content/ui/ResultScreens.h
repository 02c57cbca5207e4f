#pragma once
// The win screen: the box's payout and the next button that flies the coins to the counter.
// Built hidden; the screen manager holds no win panel, so whatever ends a day with it shows it.
namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace content {

engine::GameObject* BuildWinScreen(engine::Transform* screens, engine::RectTransform* coinCounter);

}  // namespace content
