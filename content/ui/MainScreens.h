#pragma once
// The screens of the main scene on one canvas, switched by the UIManager on its root: the start
// screen, the coin counter, the congratulation panel, the win screen and the loading overlay;
// beside it the coin overlay of the CoinManager. The in-play header and the fail screen show the
// score, and come with the score keeping.
namespace engine {
class Transform;
}
namespace game {
class CoinManager;
class UIManager;
}  // namespace game

namespace content {

game::UIManager* BuildMainScreens(game::CoinManager& coins, engine::Transform* parent = nullptr);

}  // namespace content
