#pragma once
// Advances every sound each frame and hands the voices to the audio device, if there is one.
// Time is the frame's unscaled time: slowing or stopping the game clock does not stretch sound.
// The window backend plugs its device in with SetDevice; headless runs have none.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/World.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem : public WorldSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  void BeginFrame() override;  // playback moves on by the frame's time
  void Render() override;      // the device gets this frame's voices

  void SetDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
  AudioDevice* GetDevice() const { return device_.get(); }

  // A clip played on its own, not tied to an object (feedback sounds): its id, or 0 when there
  // is nothing to play (no clip, an empty one, or a pitch that is not positive).
  std::uint64_t PlayClip(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                         std::string group = {});
  bool IsClipPlaying(std::uint64_t id) const;
  void StopClip(std::uint64_t id);

  // Every voice playing or paused: sources in the order they were enabled, then lone clips.
  void CollectVoices(std::vector<AudioVoice>& out) const;
  std::vector<AudioVoice> Voices() const;

  // Engine internals used by AudioSource.
  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  std::uint64_t NextVoiceId() { return nextVoiceId_++; }

 private:
  struct LoneClip {
    AudioPlayback playback;
    float pitch;
    std::string group;
  };

  std::vector<AudioSource*> sources_;
  std::vector<LoneClip> clips_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioVoice> submitted_;
  std::uint64_t nextVoiceId_ = 1;
};

}  // namespace engine
