#pragma once
// The little play sign on the corner of a button that offers a video. It follows the channel's
// video-icon switch: some channels want no video icons shown.
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace content {

engine::GameObject* AddVideoIcon(engine::Button& button);

}  // namespace content
