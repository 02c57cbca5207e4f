#pragma once
// A component that can be enabled and disabled, gets the per-frame hooks and runs routines.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <cstdint>

namespace engine {

class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = this; }
  ~Behaviour() override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsEnabledSelf() const override { return enabled_; }

  // Runs the routine at once up to its first wait, then once per frame as its waits allow. It
  // stops when this object is deactivated or destroyed, not when this component is disabled.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& coroutine);
  void StopAllCoroutines();

 protected:
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineScheduler;
  bool enabled_ = true;
  std::uint32_t routines_ = 0xFFFFFFFFu;  // the scheduler's list of this behaviour's routines
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine
