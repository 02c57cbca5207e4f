/*
 * Each play finds the clip if none is held yet, draws a pitch, starts a voice and notes its id and
 * running time; a stop ends the noted voices. The clip is kept between plays until the name
 * changes.
 */
#include "engine/facilities/SoundPart.h"

#include "engine/audio/AudioSystem.h"
#include "engine/facilities/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoundPart::SoundPart(std::string clipName, float volume, float minPitch, float maxPitch, std::string group)
    : clipName_(std::move(clipName)), group_(std::move(group)), volume_(1.0f) {
  SetVolume(volume);
  SetPitchRange(minPitch, maxPitch);
}

void SoundPart::SetClipName(std::string clipName) {
  if (clipName == clipName_) return;
  clipName_ = std::move(clipName);
  // Dropping the old clip makes the next play look up the new name, and a missing one is warned
  // about afresh.
  clip_.reset();
  missingReported_ = false;
}

void SoundPart::SetVolume(float volume) { volume_ = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

void SoundPart::SetPitchRange(float minPitch, float maxPitch) {
  // NaN is tested first because std::max(NaN, 0) would return the NaN.
  minPitch = std::isnan(minPitch) ? 1.0f : std::max(minPitch, 0.0f);
  maxPitch = std::isnan(maxPitch) ? 1.0f : std::max(maxPitch, 0.0f);
  minPitch_ = std::min(minPitch, maxPitch);
  maxPitch_ = std::max(minPitch, maxPitch);
}

void SoundPart::OnPlay(Feedback&, Vector3) {
  // Cleared before the early returns, so a muted, missing or unstarted sound reports 0 instead of
  // the previous play's length.
  duration_ = 0.0f;
  if (SoundManager::IsMasterMuted()) return;
  if (!clip_) clip_ = Resources::Load<AudioClip>(clipName_);
  if (!clip_) {
    if (!missingReported_) Log::Warning("feedback sound '{}' names no audio clip; it stays silent", clipName_);
    missingReported_ = true;
    return;
  }
  auto& audio = World::Current().GetSystem<AudioSystem>();
  // Forgets voices that have finished, so the list holds only what a stop still has to end.
  std::erase_if(voices_, [&](std::uint64_t id) { return !audio.IsClipPlaying(id); });
  lastPitch_ = Random::Range(minPitch_, maxPitch_);
  const std::uint64_t voice = audio.PlayClip(clip_, volume_, lastPitch_, group_);
  if (voice == 0) return;
  voices_.push_back(voice);
  duration_ = clip_->GetLength() / lastPitch_;
}

void SoundPart::OnStop() {
  if (auto* audio = World::Current().FindSystem<AudioSystem>()) {
    for (std::uint64_t id : voices_) audio->StopClip(id);
  }
  voices_.clear();
}

}  // namespace engine
