#pragma once
// A feedback effect: a list of parts (a sound, a haptic pulse, a scale punch, objects switched
// on or off, a rising text, confetti), each starting after its own delay when the feedback plays.
// Built in code by game content:
//
//   auto* placed = object->AddComponent<engine::Feedback>();
//   placed->AddPart<engine::SoundPart>("pop", 0.8f, 0.9f, 1.1f);
//   placed->AddPart<engine::ScalePunchPart>(box->GetTransform(), engine::Vector3(0.15f), 0.3f)
//       ->SetDelay(0.05f);
//   ...
//   placed->Play();
//
// Time is game time. Playing again while playing starts over; deactivating the object stops it.
// Sounds honour SoundManager's master mute, pulses the Haptics switch.
#include "engine/core/Behaviour.h"
#include "engine/facilities/FeedbackPart.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Feedback : public Behaviour {
 public:
  template <typename T, typename... Args>
  T* AddPart(Args&&... args) {
    static_assert(std::is_base_of_v<FeedbackPart, T>, "AddPart takes a FeedbackPart type");
    auto part = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = part.get();
    entries_.push_back({std::move(part)});
    return raw;
  }
  // The `index`-th part of type T, or null.
  template <typename T>
  T* GetPart(int index = 0) const {
    for (const Entry& entry : entries_) {
      if (auto* found = dynamic_cast<T*>(entry.part.get()); found && index-- == 0) return found;
    }
    return nullptr;
  }
  int PartCount() const { return static_cast<int>(entries_.size()); }
  FeedbackPart* GetPartAt(int index) const;

  // At this object's position, or at a world point. On an object still being built it plays once
  // the object wakes; on an inactive object or a disabled feedback it does nothing.
  void Play();
  void Play(Vector3 position);
  void Stop();
  // From Play until every part has started and finished.
  bool IsPlaying() const { return playing_; }
  // Plays so far, the repeats of a loop included.
  int PlayCount() const { return playCount_; }
  // Plays again each time every part has finished, until stopped.
  void SetLoop(bool loop) { loop_ = loop; }
  bool GetLoop() const { return loop_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Entry {
    std::unique_ptr<FeedbackPart> part;
    bool started = false;
    bool finished = false;
    double startTime = 0.0;
    float duration = 0.0f;
  };
  void Begin(Vector3 position);
  void Advance();

  std::vector<Entry> entries_;
  Vector3 position_{0.0f};
  double startTime_ = 0.0;
  bool playing_ = false;
  bool loop_ = false;
  bool playWhenAwake_ = false;
  bool playAtObject_ = true;
  int playCount_ = 0;
};

}  // namespace engine
