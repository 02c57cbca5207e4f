#pragma once
// A day scene's channel holder takes the game's music player, the tune AudioMrg plays on from day
// to day, so the music setting the holder applies mutes what the player hears.
namespace game {
class VoskGameManager;
}

namespace content {

void BuildDayMusic(game::VoskGameManager& holder);

}  // namespace content
