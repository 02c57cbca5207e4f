#pragma once
// The screens of the main scene on one canvas, switched by the UIManager on its root: the start
// screen, the day's progress bar, the in-play header, the fail screen, the coin counter, the win
// screen and the loading overlay; beside it the congratulation panel, the celebration, the
// first-box tutorial and the coin overlay of the CoinManager.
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
