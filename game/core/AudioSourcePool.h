#pragma once
// The sound sources AudioMrg plays its one-shot sounds through. A source is handed out per sound
// and taken back once it has finished, so the pool grows to the most sounds heard at once and
// never shrinks. Finished sources are collected at most once a frame, on the first Play of it.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>

namespace game {

class AudioSourcePool {
 public:
  // New sources are made under `owner`, routed to the mixer group `outputGroup`.
  AudioSourcePool(engine::GameObject& owner, std::string outputGroup);

  // Plays `clip` (null plays silence) on a free source, or on a new one if none is free.
  engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, bool loop);
  // The first handed-out source whose clip is `clip`, or null.
  engine::AudioSource* GetInUse(const std::shared_ptr<engine::AudioClip>& clip) const;
  bool IsPlaying(const std::shared_ptr<engine::AudioClip>& clip) const;
  bool IsMute(const std::shared_ptr<engine::AudioClip>& clip) const;
  // Stops every source in the loaded scenes that plays `clip`, the pool's or not.
  void Stop(const std::shared_ptr<engine::AudioClip>& clip);
  // Takes back the sources that have finished. Nothing is taken back while the listener is
  // paused: a paused sound would otherwise be cut off by the next one.
  void CheckInUse();

  std::deque<engine::Ref<engine::AudioSource>> audioSources;  // free
  std::list<engine::Ref<engine::AudioSource>> inuse;          // handed out, oldest first
  std::int64_t lastCheckFrame = -1;

 private:
  engine::AudioSource* TakeFreeSource();
  engine::AudioSource* CreateSource();

  engine::Ref<engine::GameObject> owner_;
  std::string outputGroup_;
};

}  // namespace game
