#pragma once
// Something the bot reads off the scene, worked out once per frame. The bot looks between frames,
// when nothing moves, so until the next frame or a change to which objects exist and how they
// hang together every look at the same thing gives the same answer; a stacked box, which weighs
// every tray set against every tray, would otherwise see the whole box again for each pair.
//
//   SeenThisFrame<std::vector<SeenSpot>> spots_;
//   const std::vector<SeenSpot>& seen = spots_.Get(&box, [&] { return planner.SeeSpots(); });
#include "engine/core/World.h"

#include <cstdint>
#include <utility>

namespace app {

template <typename T>
class SeenThisFrame {
 public:
  // What `see()` gives for `subject`, seen again only on a new frame, for another subject or
  // after the scene's make-up changed. The reference holds until the next call.
  template <typename See>
  const T& Get(const void* subject, See&& see) {
    const engine::World& world = engine::World::Current();
    if (!seen_ || subject != subject_ || frame_ != world.FrameCount() ||
        structure_ != engine::World::StructureVersion()) {
      value_ = std::forward<See>(see)();
      seen_ = true;
      subject_ = subject;
      frame_ = world.FrameCount();
      // The version never repeats, across Worlds too, so a look from a World gone is never reused.
      structure_ = engine::World::StructureVersion();
    }
    return value_;
  }

 private:
  T value_{};
  bool seen_ = false;
  const void* subject_ = nullptr;
  std::int64_t frame_ = 0;
  std::uint64_t structure_ = 0;
};

}  // namespace app
