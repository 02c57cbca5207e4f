#include "content/audio/AudioManagerBuilder.h"

#include "content/audio/GameClips.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/AudioMrg.h"

namespace content {

namespace {

constexpr const char* kAudioManagerName = "AudioMrg";
constexpr const char* kMusicGroup = "Music";
constexpr const char* kSoundGroup = "Sound";
// The manager's faders stand at +20 dB (sounds) and +15 dB (music) while its switches are on.
// The trims bring the sounds to full level there and leave the tune 2 dB under them.
constexpr float kSoundTrimDecibels = -game::AudioMrg::kSoundOnDecibels;
constexpr float kMusicTrimDecibels = -game::AudioMrg::kMusicOnDecibels - 2.0f;

}  // namespace

game::AudioMrg* BuildAudioManager(engine::Transform* persistentParent) {
  RegisterGameClips();
  engine::AudioMixer::SetGroupTrim(kSoundGroup, kSoundTrimDecibels);
  engine::AudioMixer::SetGroupTrim(kMusicGroup, kMusicTrimDecibels);
  engine::GameObject* object = engine::World::Current().CreateGameObject(kAudioManagerName, persistentParent);
  auto* manager = object->AddComponent<game::AudioMrg>();
  manager->musicMixer = kMusicGroup;
  manager->soundMixer = kSoundGroup;
  return manager;
}

}  // namespace content
