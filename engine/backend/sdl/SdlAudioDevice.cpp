#include "engine/backend/sdl/SdlAudioDevice.h"

#include <cstdlib>
#include <filesystem>

namespace engine::sdl {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& reason) {
  // Without a sound card ALSA floods stderr while it looks for one; ask it only when there is
  // one (a driver the player named wins).
  if (!std::getenv("SDL_AUDIODRIVER")) {
    std::error_code ec;
    const bool soundCard = std::filesystem::exists("/dev/snd", ec);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, soundCard ? "pipewire,pulseaudio,alsa" : "pipewire,pulseaudio");
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> result(new SdlAudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = result.get();
  SDL_AudioSpec got{};
  // The device's own rate is fine (the mixer resamples); the sample format is not.
  result->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (result->device_ == 0) {
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device opens paused, so the mixer is ready before the first callback.
  result->rate_ = got.freq;
  result->channels_ = got.channels;
  result->mixer_ = VoiceMixer(got.freq, got.channels);
  SDL_PauseAudioDevice(result->device_, 0);
  return result;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Submit(const std::vector<AudioVoice>& voices) {
  SDL_LockAudioDevice(device_);
  mixer_.SetVoices(voices);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
  device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::sdl
