#pragma once
// The bot's fingers and its clock: every frame the bot lets pass goes through here, so its cost is
// measured, and every touch goes through the input simulator the way a player's finger would.
#include "engine/core/World.h"
#include "engine/input/InputSimulator.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

class AutoplayHands {
 public:
  explicit AutoplayHands(engine::World& world);

  void Step(int frames = 1);
  // Press, one frame, release, one frame.
  void Tap(engine::Vector2 point);
  // Taps the centre of the button when it is shown, takes clicks and is the topmost element
  // there; false (and no touch) otherwise.
  bool TapButton(const engine::Button* button);
  static bool IsTappable(const engine::Button* button);
  // One touch: press on the first point, rest `framesPerPoint` frames on each point, release.
  // Stops early (releasing) once `done` says so.
  void Stroke(const std::vector<engine::Vector2>& path, int framesPerPoint,
              const std::function<bool()>& done = {});
  // Press, hold still for `frames` frames, release, one frame.
  void Hold(engine::Vector2 point, int frames);

  std::int64_t Frames() const { return static_cast<std::int64_t>(frameCosts_.size()); }
  // Wall-clock seconds each frame took, in order.
  const std::vector<double>& FrameCosts() const { return frameCosts_; }

 private:
  engine::World& world_;
  engine::InputSimulator input_;
  std::vector<double> frameCosts_;
};

}  // namespace app
