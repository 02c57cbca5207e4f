/*
 * Turns the scheduled clicks and drags into pointer events for one frame. It keeps no state: each
 * call compares the frame number with the whole schedule, so it has to be called once for every
 * frame in turn, or a press or release is lost.
 */
#include "app/ScheduledInput.h"

#include "engine/input/InputSimulator.h"

#include <vector>

namespace app {
namespace {

engine::Vector2 PointAlong(const std::vector<WindowPixel>& path, float t) {
  std::vector<engine::Vector2> points;
  for (const WindowPixel& pixel : path) points.emplace_back(static_cast<float>(pixel.x), static_cast<float>(pixel.y));
  return engine::InputSimulator::PointAlong(points, t);
}

}  // namespace

void ApplyScheduledInput(const Options& options, int frame, engine::Backend& backend, engine::World& world) {
  for (const ScheduledClick& click : options.clicks) {
    const engine::Vector2 at(static_cast<float>(click.x), static_cast<float>(click.y));
    if (click.frame == frame) backend.InjectPointer(world, at, true);
    if (click.frame + 1 == frame) backend.InjectPointer(world, at, false);
  }
  for (const ScheduledDrag& drag : options.drags) {
    // A drag with frame 10 and frames 20 presses on 10, moves on 11 to 29 and releases on 30; on
    // frame 15 it is 5/20, a quarter of the way along.
    const int step = frame - drag.frame;
    if (step < 0 || step > drag.frames) continue;
    // The finger keeps one speed through every corner of the path.
    const engine::Vector2 at = PointAlong(drag.path, static_cast<float>(step) / static_cast<float>(drag.frames));
    if (step == 0) {
      backend.InjectPointer(world, at, true);
    } else if (step == drag.frames) {
      backend.InjectPointer(world, at, false);
    } else {
      backend.InjectPointerMove(world, at);
    }
  }
}

}  // namespace app
