#pragma once
// The game's audio manager, built once with the main scene under an object that is kept for the
// whole run: its music plays on from day to day, and every button's click goes through its pool.
namespace engine {
class Transform;
}
namespace game {
class AudioMrg;
}

namespace content {

game::AudioMrg* BuildAudioManager(engine::Transform* persistentParent);

}  // namespace content
