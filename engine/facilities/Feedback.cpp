#include "engine/facilities/Feedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {
namespace {
// Delays are met when the clock is this close to them, so a part with delay 0.5 starts on the
// frame at 0.5 s even though summed frame times fall a hair short.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

FeedbackPart* Feedback::GetPartAt(int index) const {
  if (index < 0 || index >= PartCount()) return nullptr;
  return entries_[static_cast<std::size_t>(index)].part.get();
}

void Feedback::Play() {
  playAtObject_ = true;
  Begin(GetTransform()->GetPosition());
}

void Feedback::Play(Vector3 position) {
  playAtObject_ = false;
  Begin(position);
}

void Feedback::Begin(Vector3 position) {
  if (!IsActiveAndEnabled()) {
    if (!IsDestroyed() && IsEnabled() && !GetGameObject()->IsAwake()) {
      playWhenAwake_ = true;
      position_ = position;
      return;
    }
    Log::Debug("feedback on '{}' is inactive or disabled and does not play", GetGameObject()->GetName());
    return;
  }
  for (Entry& entry : entries_) {
    if (entry.started && !entry.finished) entry.part->OnReplay();
    entry.started = entry.finished = false;
  }
  ++playCount_;
  playing_ = true;
  position_ = position;
  startTime_ = World::Current().Now();
  Advance();
}

void Feedback::Stop() {
  playWhenAwake_ = false;
  if (!playing_) return;
  playing_ = false;
  for (Entry& entry : entries_) {
    if (entry.started && !entry.finished) entry.part->OnStop();
    entry.started = entry.finished = false;
  }
}

void Feedback::OnEnable() {
  if (!playWhenAwake_) return;
  playWhenAwake_ = false;
  if (playAtObject_) {
    Play();
  } else {
    Play(position_);
  }
}

void Feedback::OnDisable() { Stop(); }

void Feedback::Update() { Advance(); }

void Feedback::Advance() {
  if (!playing_) return;
  const double now = World::Current().Now();
  const int run = playCount_;
  bool running = false;
  // Parts may switch this object off, play this feedback again or add parts: index into the list
  // and give up on this pass when the run it belongs to is over.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    FeedbackPart& part = *entries_[i].part;
    if (entries_[i].finished) continue;
    if (!entries_[i].started) {
      if (now - startTime_ + kTimeTolerance < part.GetDelay()) {
        running = true;
        continue;
      }
      entries_[i].started = true;
      entries_[i].startTime = startTime_ + part.GetDelay();
      part.OnPlay(*this, position_);
      if (!playing_ || playCount_ != run) return;
      entries_[i].duration = std::max(0.0f, part.GetDuration());
    }
    const Entry& entry = entries_[i];
    const double elapsed = std::min<double>(now - entry.startTime, entry.duration);
    const bool done = elapsed + kTimeTolerance >= entry.duration;
    part.OnUpdate(done ? entry.duration : static_cast<float>(elapsed));
    if (!playing_ || playCount_ != run) return;
    if (done) {
      entries_[i].finished = true;
    } else {
      running = true;
    }
  }
  if (running) return;
  playing_ = false;
  if (!loop_) return;
  if (now - startTime_ <= kTimeTolerance) {
    Log::Warning("feedback on '{}' loops but takes no time; it plays once", GetGameObject()->GetName());
    return;
  }
  Begin(playAtObject_ ? GetTransform()->GetPosition() : position_);
}

}  // namespace engine
