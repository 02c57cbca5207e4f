#include "engine/render/SceneSnapshot.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

// Weak, so a request its owner let go of costs nothing in a run that never renders.
std::vector<std::weak_ptr<SceneSnapshot>> pending;
StaticReset resetPending{[] { pending.clear(); }};

}  // namespace

std::shared_ptr<SceneSnapshot> SceneSnapshot::Request(Rect screenRect) {
  std::erase_if(pending, [](const std::weak_ptr<SceneSnapshot>& request) { return request.expired(); });
  auto snapshot = std::make_shared<SceneSnapshot>(screenRect);
  pending.push_back(snapshot);
  return snapshot;
}

std::vector<std::shared_ptr<SceneSnapshot>> SceneSnapshot::TakePending() {
  std::vector<std::shared_ptr<SceneSnapshot>> held;
  for (const std::weak_ptr<SceneSnapshot>& request : pending) {
    if (std::shared_ptr<SceneSnapshot> snapshot = request.lock()) held.push_back(std::move(snapshot));
  }
  pending.clear();
  return held;
}

}  // namespace engine
