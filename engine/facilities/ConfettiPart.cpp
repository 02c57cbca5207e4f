/*
 * Each play turns the settings into a batch of particles with random direction, speed, size, spin
 * and lifetime, then hands it to the world's FeedbackEffects, which moves and ages them. The part
 * keeps only the returned burst ids, so that stopping can remove pieces still in flight. The
 * constructor bounds the count, ranges and spread once, and OnPlay relies on that without checking
 * again.
 */
#include "engine/facilities/ConfettiPart.h"

#include "engine/core/GameObject.h"
#include "engine/facilities/Feedback.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

const std::vector<Color>& PartyColors() {
  static const std::vector<Color> colors{Color::Hex(0xFF8FA3), Color::Hex(0xFFD166), Color::Hex(0x8ED1B2),
                                         Color::Hex(0x7FB7FF), Color::Hex(0xC3A6FF), Color::Hex(0xFFB38A)};
  return colors;
}

// Negative bounds become 0 before the swap: (4, 2) gives (2, 4) and (-1, -3) gives (0, 0).
void Order(float& low, float& high) {
  low = std::max(low, 0.0f);
  high = std::max(high, 0.0f);
  if (low > high) std::swap(low, high);
}

}  // namespace

ConfettiPart::ConfettiPart(ConfettiSettings settings) : settings_(std::move(settings)) {
  // OnPlay casts the count to an unsigned size, where a negative value would turn into a huge
  // allocation.
  if (settings_.count < 0 || settings_.count > 2000) {
    Log::Warning("confetti burst of {} pieces; using {}", settings_.count, std::clamp(settings_.count, 0, 2000));
    settings_.count = std::clamp(settings_.count, 0, 2000);
  }
  Order(settings_.minSpeed, settings_.maxSpeed);
  Order(settings_.minSize, settings_.maxSize);
  Order(settings_.minLifetime, settings_.maxLifetime);
  settings_.spreadDegrees = std::clamp(settings_.spreadDegrees, 0.0f, 180.0f);
}

void ConfettiPart::OnPlay(Feedback& feedback, Vector3 position) {
  const ConfettiSettings& s = settings_;
  // The burst belongs to the thrower's layer, so a camera that leaves that layer out (the tray's)
  // does not draw a second copy of it.
  const int layer = feedback.GetGameObject()->GetLayer();
  const std::vector<Color>& colors = s.colors.empty() ? PartyColors() : s.colors;
  std::vector<ConfettiParticle> particles(static_cast<std::size_t>(s.count));
  for (ConfettiParticle& p : particles) {
    const float tilt = Random::Range(0.0f, s.spreadDegrees) * Mathf::Deg2Rad;
    const float around = Random::Range(0.0f, 2.0f * Mathf::PI);
    // A unit vector, so the random speed alone sets the magnitude: tilt 0 points straight up, 90
    // degrees lies level, and beyond that points down.
    const Vector3 direction(std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around));
    p.position = position;
    p.velocity = direction * Random::Range(s.minSpeed, s.maxSpeed);
    p.color = colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
    p.size = Random::Range(s.minSize, s.maxSize);
    p.angle = Random::Range(0.0f, 360.0f);
    p.spin = Random::Range(-s.maxSpin, s.maxSpin);
    p.lifetime = Random::Range(s.minLifetime, s.maxLifetime);
    p.gravity = s.gravity;
    p.drag = s.drag;
    p.layer = layer;
  }
  auto& effects = World::Current().GetSystem<FeedbackEffects>();
  // Ids of bursts that have died out are dropped here, so repeated plays do not grow the list
  // without end.
  std::erase_if(bursts_, [&](std::uint64_t id) { return !effects.IsAlive(id); });
  bursts_.push_back(effects.AddBurst(std::move(particles)));
}

void ConfettiPart::OnStop() {
  // Stopping does not need the effects system to exist; without one the ids are simply forgotten.
  if (auto* effects = World::Current().FindSystem<FeedbackEffects>()) {
    for (std::uint64_t id : bursts_) effects->Remove(id);
  }
  bursts_.clear();
}

}  // namespace engine
