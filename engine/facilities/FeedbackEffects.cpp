/*
 * Ages rising texts and confetti by the frame's game time, drops those that have expired and
 * derives their position, opacity and scale from age. Particles of every burst share one flat
 * list, tagged with their burst id. Texts and bursts draw ids from the same counter, so Remove and
 * IsAlive can search both lists with one id.
 */
#include "engine/facilities/FeedbackEffects.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
}  // namespace

Vector3 FloatText::Position() const {
  const float t = Progress();
  // Cubic ease-out: at half its life the text has already climbed 0.875 of its rise.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  return origin + kUp * (rise * eased);
}

float FloatText::Alpha() const {
  const float t = Progress();
  // Fades over the last 40% of life, so t = 0.8 gives 0.5.
  return t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
}

float FloatText::Scale() const {
  const float t = Progress();
  if (t >= 0.15f) return 1.0f;
  // 0.6 -> 1.15 in the first tenth, back to 1 by 15%.
  return t < 0.1f ? 0.6f + 0.55f * (t / 0.1f) : 1.15f - 0.15f * ((t - 0.1f) / 0.05f);
}

float ConfettiParticle::Alpha() const {
  if (lifetime <= 0.0f) return 0.0f;
  const float t = Mathf::Clamp01(age / lifetime);
  return t < 2.0f / 3.0f ? 1.0f : 1.0f - (t - 2.0f / 3.0f) * 3.0f;
}

void FeedbackEffects::BeginFrame() { Step(static_cast<float>(World::Current().DeltaTime())); }

void FeedbackEffects::Step(float seconds) {
  // A zero delta leaves everything frozen in place.
  if (seconds <= 0.0f) return;
  for (FloatText& text : texts_) text.age += seconds;
  std::erase_if(texts_, [](const FloatText& text) { return text.age >= text.duration; });

  for (ConfettiParticle& p : particles_) {
    p.velocity.y -= p.gravity * seconds;
    // Exponential decay does not depend on how time is split into frames: drag 1.5 leaves about
    // 22% of the speed after one second, gravity aside.
    p.velocity *= std::exp(-p.drag * seconds);
    p.position += p.velocity * seconds;
    p.angle += p.spin * seconds;
    p.age += seconds;
  }
  std::erase_if(particles_, [](const ConfettiParticle& p) { return p.age >= p.lifetime; });
}

std::uint64_t FeedbackEffects::AddFloatText(FloatText text) {
  text.id = nextId_++;
  text.age = 0.0f;
  texts_.push_back(std::move(text));
  return texts_.back().id;
}

// An empty batch still uses up an id, but IsAlive is false for it from the start.
std::uint64_t FeedbackEffects::AddBurst(std::vector<ConfettiParticle> particles) {
  const std::uint64_t id = nextId_++;
  for (ConfettiParticle& p : particles) {
    p.burst = id;
    particles_.push_back(p);
  }
  return id;
}

void FeedbackEffects::Remove(std::uint64_t id) {
  std::erase_if(texts_, [id](const FloatText& text) { return text.id == id; });
  std::erase_if(particles_, [id](const ConfettiParticle& p) { return p.burst == id; });
}

bool FeedbackEffects::IsAlive(std::uint64_t id) const {
  return std::any_of(texts_.begin(), texts_.end(), [id](const FloatText& t) { return t.id == id; }) ||
         std::any_of(particles_.begin(), particles_.end(), [id](const ConfettiParticle& p) { return p.burst == id; });
}

}  // namespace engine
