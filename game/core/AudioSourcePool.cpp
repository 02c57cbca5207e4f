/*
 * Hands out audio sources for sounds and reuses them when they finish. Play first sweeps finished
 * sources from the in-use list to the free queue, then takes a free one or creates one, records it
 * and starts it. Both lists hold weak references, so a source destroyed elsewhere is dropped when
 * it is met.
 */
#include "game/core/AudioSourcePool.h"

#include "engine/audio/AudioListener.h"

namespace game {

namespace {
constexpr const char* kSourceName = "audio Source";
}  // namespace

AudioSourcePool::AudioSourcePool(engine::GameObject& owner, std::string outputGroup)
    : owner_(&owner), outputGroup_(std::move(outputGroup)) {}

engine::AudioSource* AudioSourcePool::Play(std::shared_ptr<engine::AudioClip> clip, bool loop) {
  const std::int64_t frame = engine::World::Current().FrameCount();
  // Must come before a free source is looked for, so that sounds which have just ended can be
  // reused. Three sounds asked for in one frame cause one sweep.
  if (frame != lastCheckFrame) {
    lastCheckFrame = frame;
    CheckInUse();
  }
  engine::AudioSource* source = TakeFreeSource();
  if (!source) source = CreateSource();
  if (!source) return nullptr;
  // Listed before it starts playing. No sweep can come in between, so it is not mistaken for a
  // finished source.
  inuse.emplace_back(source);
  source->SetClip(std::move(clip));
  source->SetLoop(loop);
  source->Play();
  return source;
}

void AudioSourcePool::CheckInUse() {
  const bool paused = engine::AudioListener::IsPaused();
  for (auto it = inuse.begin(); it != inuse.end();) {
    engine::AudioSource* source = it->Get();
    // A source destroyed with its object can never be handed out again.
    if (!source) {
      it = inuse.erase(it);
    } else if (!paused && !source->IsPlaying()) {
      // The reference is copied to the free queue before the erase destroys the list's own. A
      // looping source stays in use until something stops it.
      audioSources.push_back(*it);
      it = inuse.erase(it);
    } else {
      ++it;
    }
  }
}

// Takes from the front while the sweep adds at the back, so the source that has been free longest
// goes first. Dead references are discarded on the way.
engine::AudioSource* AudioSourcePool::TakeFreeSource() {
  while (!audioSources.empty()) {
    engine::AudioSource* source = audioSources.front().Get();
    audioSources.pop_front();
    if (source) return source;
  }
  return nullptr;
}

// Gives null once the owner is gone, as there is no transform left to put the new object under.
engine::AudioSource* AudioSourcePool::CreateSource() {
  engine::GameObject* owner = owner_.Get();
  if (!owner) return nullptr;
  engine::World& world = engine::World::Current();
  engine::GameObject* object = world.CreateGameObject(kSourceName, owner->GetTransform());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputGroup(outputGroup_);
  // Woken at once, so the sound starts in the frame it was asked for.
  world.Wake(object);
  return source;
}

// May find a source that has ended but was not swept yet, which is why IsPlaying still asks the
// source itself.
engine::AudioSource* AudioSourcePool::GetInUse(const std::shared_ptr<engine::AudioClip>& clip) const {
  for (const engine::Ref<engine::AudioSource>& ref : inuse) {
    engine::AudioSource* source = ref.Get();
    if (source && source->GetClip() == clip) return source;
  }
  return nullptr;
}

bool AudioSourcePool::IsPlaying(const std::shared_ptr<engine::AudioClip>& clip) const {
  const engine::AudioSource* source = GetInUse(clip);
  return source && source->IsPlaying();
}

bool AudioSourcePool::IsMute(const std::shared_ptr<engine::AudioClip>& clip) const {
  const engine::AudioSource* source = GetInUse(clip);
  return source && source->GetMute();
}

// Leaves the pool's lists alone: a stopped pool source returns to the free queue at a later sweep.
void AudioSourcePool::Stop(const std::shared_ptr<engine::AudioClip>& clip) {
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
    if (source->GetClip() == clip && source->IsPlaying()) source->Stop();
  }
}

}  // namespace game
