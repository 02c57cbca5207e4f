#pragma once
// The congratulation panel that follows every finished box: a card with the praise, three stars
// and the continue button that lets the day go on to the payout. Built hidden; the screen
// manager brings it up when a box reports it is completed. It sits on a canvas of its own under
// `parent`, above the in-play panels.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kCongratsContinueButtonName = "CongratsContinueButton";

engine::GameObject* BuildCongratsPanel(engine::Transform* parent);

}  // namespace content
