#pragma once
// The kitchen tune that plays, looping, through a day scene: its player sits under the holder of
// the channel panels, which is where the music setting finds it.
namespace game {
class VoskGameManager;
}

namespace content {

inline constexpr const char* kDayMusicName = "bgm";

void BuildDayMusic(game::VoskGameManager& holder);

}  // namespace content
