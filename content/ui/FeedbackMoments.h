#pragma once
// The tip banner (GameTip) on the persistent screens, and in a development build the keys that
// stage moments for recordings (VideoMomentsControl) with their effects.
namespace engine {
class Transform;
}
namespace game {
class GameTip;
class VideoMomentsControl;
}  // namespace game

namespace content {

inline constexpr const char* kGameTipBannerName = "GameTipBanner";

game::GameTip* BuildGameTip(engine::Transform* screens);
game::VideoMomentsControl* BuildVideoMoments();

}  // namespace content
