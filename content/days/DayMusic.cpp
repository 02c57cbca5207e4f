#include "content/days/DayMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/monetization/VoskGameManager.h"

namespace content {

namespace {
// The tune sits under the feedback sounds, which play at up to full level.
constexpr float kMusicVolume = 0.8f;
}  // namespace

void BuildDayMusic(game::VoskGameManager& holder) {
  engine::GameObject* player = engine::World::Current().CreateGameObject(kDayMusicName, holder.GetTransform());
  auto* music = player->AddComponent<engine::AudioSource>();
  music->SetClip(engine::Resources::Load<engine::AudioClip>("music_loop"));
  music->SetLoop(true);
  music->SetVolume(kMusicVolume);
  music->SetOutputGroup("Music");
  music->SetPlayOnAwake(true);
  holder.bgm = music;
}

}  // namespace content
