#pragma once
// The short-lived visuals that feedback effects spawn: rising texts and confetti. They are plain
// data stepped once per frame in game time; the renderer draws them as camera-facing quads and
// labels at their world positions, and headless runs simply simulate them.
#include "engine/core/World.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FloatText {
  std::uint64_t id = 0;
  std::string text;
  Color color = Color::White();
  Vector3 origin{0.0f};
  float rise = 0.6f;       // world units climbed over the whole life
  float duration = 1.0f;   // seconds
  float size = 0.25f;      // height of the letters in world units
  float age = 0.0f;

  float Progress() const { return duration > 0.0f ? Mathf::Clamp01(age / duration) : 1.0f; }
  Vector3 Position() const;  // climbs quickly, then eases to a stop
  float Alpha() const;       // fully opaque for most of its life, then fades out
  float Scale() const;       // pops in slightly larger, settles at 1
};

struct ConfettiParticle {
  std::uint64_t burst = 0;
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  Color color = Color::White();
  float size = 0.05f;      // edge of the square in world units
  float angle = 0.0f;      // degrees about the view axis
  float spin = 0.0f;       // degrees per second
  float age = 0.0f;
  float lifetime = 1.5f;
  float gravity = 4.0f;    // world units per second squared, downwards
  float drag = 1.5f;       // fraction of speed lost per second (exponential)
  int layer = 0;           // the cameras that draw this layer show the particle

  float Alpha() const;     // fades over the last third of its life
};

class FeedbackEffects : public WorldSystem {
 public:
  void BeginFrame() override;  // steps every text and particle by the frame's game time

  std::uint64_t AddFloatText(FloatText text);
  // The particles become one burst; its id removes them together.
  std::uint64_t AddBurst(std::vector<ConfettiParticle> particles);
  void Remove(std::uint64_t id);  // a text or a burst
  bool IsAlive(std::uint64_t id) const;

  const std::vector<FloatText>& FloatTexts() const { return texts_; }
  const std::vector<ConfettiParticle>& Particles() const { return particles_; }

  // Moves everything on by `seconds`; BeginFrame calls it with the frame's delta.
  void Step(float seconds);

 private:
  std::vector<FloatText> texts_;
  std::vector<ConfettiParticle> particles_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
