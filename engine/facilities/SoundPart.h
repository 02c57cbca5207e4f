#pragma once
// Plays a clip by resource name at a pitch picked anew from [min, max] on every play. The range
// can change at run time (the spawn sound climbs in pitch while the player keeps placing food).
// Silent while SoundManager's master mute is on.
#include "engine/audio/AudioClip.h"
#include "engine/facilities/FeedbackPart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundPart : public FeedbackPart {
 public:
  explicit SoundPart(std::string clipName, float volume = 1.0f, float minPitch = 1.0f,
                     float maxPitch = 1.0f, std::string group = {});

  const std::string& GetClipName() const { return clipName_; }
  void SetClipName(std::string clipName);
  float GetVolume() const { return volume_; }
  void SetVolume(float volume);
  // Negative pitches are taken as 0; a reversed range is put in order.
  void SetPitchRange(float minPitch, float maxPitch);
  float GetMinPitch() const { return minPitch_; }
  float GetMaxPitch() const { return maxPitch_; }
  // The pitch of the latest play, 0 before the first.
  float GetLastPitch() const { return lastPitch_; }

  float GetDuration() const override { return duration_; }

 protected:
  void OnPlay(Feedback& feedback, Vector3 position) override;
  void OnStop() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  std::string clipName_;
  std::string group_;
  float volume_;
  float minPitch_ = 1.0f;
  float maxPitch_ = 1.0f;
  float lastPitch_ = 0.0f;
  float duration_ = 0.0f;
  bool missingReported_ = false;
  std::vector<std::uint64_t> voices_;
};

}  // namespace engine
