#pragma once
// The engine's voices played through SDL's audio device: the game thread hands over the voice
// list once a frame, SDL's audio thread mixes from it, under SDL's device lock.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceMixer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

class SdlAudioDevice : public AudioDevice {
 public:
  static constexpr int kRate = 48000;
  static constexpr int kChannels = 2;

  // Null, with the reason, when the machine has no usable audio device.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& reason);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Submit(const std::vector<AudioVoice>& voices) override;
  int Rate() const { return rate_; }

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = kRate;
  int channels_ = kChannels;
  VoiceMixer mixer_{kRate, kChannels};
};

}  // namespace engine::sdl
