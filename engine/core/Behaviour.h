#pragma once
// A component that can be enabled and disabled, gets the per-frame hooks and runs routines.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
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
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine
