#pragma once
// A scene load or unload in progress. It completes on a later frame, then calls its completion
// callbacks in the order they were added.
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  void OnCompleted(std::function<void(AsyncOperation&)> callback) {
    callbacks_.push_back(std::move(callback));
  }

 private:
  friend class SceneManager;
  void Complete() {
    done_ = true;
    auto callbacks = std::move(callbacks_);
    for (auto& callback : callbacks) callback(*this);
  }
  bool done_ = false;
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace engine
