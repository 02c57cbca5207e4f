/*
 * Plays the game's music and one-shot sounds and keeps three switches for sound, music and
 * vibration. Sounds go through a pool of sources, while each tune gets an object of its own. The
 * sound and music switches do not stop playback: they set a mixer volume to its level or to
 * silence, and the player's separate settings mute the single sources. The switches are static,
 * are read from the preferences on enabling and are written back by the toggles.
 */
#include "game/core/AudioMrg.h"

#include "channel/ToolManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/facilities/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/AudioClipPath.h"
#include "game/core/SimpleSaveSystem.h"

namespace game {

namespace {

// A missing clip is logged and returned as null, and the callers go on with it.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
  auto clip = engine::Resources::Load<engine::AudioClip>(path);
  if (!clip) engine::Log::Warning("no audio clip at '{}'; it plays as silence", path);
  return clip;
}

}  // namespace

// Runs again on each enabling: the switches are read anew, but an existing pool is kept along with
// its sources. The pool copies the mixer group name, so changing soundMixer later does not reroute
// it.
void AudioMrg::OnEnable() {
  instance = this;
  if (!audioSourcePool) audioSourcePool.emplace(*GetGameObject(), soundMixer);
  isSoundActive = ReadSwitch(isSoundActive_);
  isMusicActive = ReadSwitch(isMusicActive_);
  isVibrateActive = ReadSwitch(isVibrateActive_);
}

// PlayMusic applies the music level itself, so only the sound level is left to set here.
void AudioMrg::Start() {
  PlayMusic(AudioClipPath::bgm, true);
  UpdateSoundState();
}

// The source is fully set up before its object is woken and Play is called, so the tune starts
// with the right group, loop and mute.
void AudioMrg::PlayMusic(const std::string& path, bool loop) {
  engine::World& world = engine::World::Current();
  engine::GameObject* player = world.CreateGameObject(kMusicObjectName, GetTransform());
  auto* source = player->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputGroup(musicMixer);
  source->SetClip(LoadClip(path));
  source->SetLoop(loop);
  // The game's music setting reaches the player through each day scene's channel holder; a tune
  // that starts before a day scene is there starts the way the player left that setting.
  source->SetMute(!SimpleSaveSystem::Instance()->IsMusicOn());
  world.Wake(player);
  source->Play();
  music = source;
  UpdateMusicState();
}

// Returns null before the first enabling, or when the pool can give no source. With the sound
// switch off the clip still plays and takes up a source, only at the silent level.
engine::AudioSource* AudioMrg::PlaySound(const std::string& path, bool loop) {
  if (!audioSourcePool) return nullptr;
  // The mute is set anew for each sound because a reused source may still carry the one from its
  // last use.
  engine::AudioSource* source = audioSourcePool->Play(LoadClip(path), loop);
  // The player's sound setting silences these as it does every other effect.
  if (source) source->SetMute(engine::SoundManager::IsMasterMuted());
  UpdateSoundState();
  return source;
}

void AudioMrg::PlayButtonClick() { PlaySound(AudioClipPath::click_btn, false); }

void AudioMrg::OnPlayMoneyFX() { PlaySound(AudioClipPath::click_btn, false); }

// Clips are matched by pointer, so this relies on loading the same path again giving the same clip
// object. The plain load is used, without the warning of LoadClip.
void AudioMrg::StopSound(const std::string& path) {
  if (audioSourcePool) audioSourcePool->Stop(engine::Resources::Load<engine::AudioClip>(path));
}

bool AudioMrg::IsPlaying(const std::string& path) const {
  return audioSourcePool && audioSourcePool->IsPlaying(engine::Resources::Load<engine::AudioClip>(path));
}

bool AudioMrg::IsMute(const std::string& path) const {
  return audioSourcePool && audioSourcePool->IsMute(engine::Resources::Load<engine::AudioClip>(path));
}

void AudioMrg::PhoneShock() {
  if (isVibrateActive) channel::ToolManager::ShockPhone();
}

void AudioMrg::UpdateSoundState() {
  engine::AudioMixer::SetFloat("SoundVolume", isSoundActive ? kSoundOnDecibels : engine::AudioMixer::kSilentDecibels);
}

void AudioMrg::UpdateMusicState() {
  engine::AudioMixer::SetFloat("MusicVolume", isMusicActive ? kMusicOnDecibels : engine::AudioMixer::kSilentDecibels);
}

// Works without a live manager: the flag and the stored value change at once, and the mixer
// follows when a manager next applies its state.
void AudioMrg::ToggleSound() {
  isSoundActive = !isSoundActive;
  StoreSwitch(isSoundActive_, isSoundActive);
  if (AudioMrg* manager = instance.Get()) manager->UpdateSoundState();
}

void AudioMrg::ToggleMusic() {
  isMusicActive = !isMusicActive;
  StoreSwitch(isMusicActive_, isMusicActive);
  if (AudioMrg* manager = instance.Get()) manager->UpdateMusicState();
}

// Takes the wanted value where the other two flip theirs. No mixer level is involved, as
// PhoneShock reads the flag at each call.
void AudioMrg::ToggleVibrate(bool vibrateOn) {
  isVibrateActive = vibrateOn;
  StoreSwitch(isVibrateActive_, vibrateOn);
}

// On only when exactly 1 is stored; nothing stored is on.
bool AudioMrg::ReadSwitch(const char* key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

// Writes 1 for on because ReadSwitch takes any other stored number as off.
void AudioMrg::StoreSwitch(const char* key, bool on) { engine::PlayerPrefs::SetInt(key, on ? 1 : 0); }

}  // namespace game
