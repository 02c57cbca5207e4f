#pragma once
// Plays an AnimatorController on its object: keeps the parameters, moves between states as the
// transitions allow, cross-fades poses during a transition, and calls the listeners of the
// clips' events. It advances in LateUpdate, so parameters set anywhere in Update or a routine
// take effect the same frame.
//
// Events go to listeners registered by name, typically a behaviour of the same object:
//   void LunchBox::OnEnable() { animator_->AddEventListener("OnOpendAnimEvent", this, &LunchBox::OnOpendAnimEvent); }
//   void LunchBox::OnDisable() { animator_->RemoveEventListener("OnOpendAnimEvent", this); }
// An event fires once each time the playing clip passes its time (each loop, too), from both
// states while they cross-fade. Listeners run after the frame's pose has been applied.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
 public:
  // Resets the parameters to the controller's defaults and enters its default state.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& GetController() const { return controller_; }

  // Unknown names and wrong types are reported and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // a trigger reads as whether it is set
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to the state; a name the controller lacks plays nothing and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  // Cross-fades into the state over the given seconds.
  void CrossFade(std::string_view state, float seconds);

  // The state playing, or the one being left during a transition; "" without a controller.
  const std::string& CurrentStateName() const;
  // The state being entered during a transition, else "".
  const std::string& NextStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  // Of the current state: 0 at its start, 1 at the end of its clip, 2.5 halfway through a third loop.
  float NormalizedTime() const;
  bool IsInTransition() const { return inTransition_; }

  float GetSpeed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  // UnscaledTime keeps UI animations going while the game is paused.
  AnimatorUpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // What each frame does, by this many seconds: time, transitions, pose, events.
  void Advance(float seconds);

  template <typename T>
  void AddEventListener(std::string name, T* target, void (T::*method)()) {
    AddEventListener(std::move(name), target, [target, method] { (target->*method)(); });
  }
  // The callback is skipped once its owner is destroyed.
  void AddEventListener(std::string name, Object* owner, std::function<void()> callback);
  void RemoveEventListener(std::string_view name, const Object* owner);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Playback {
    int state = -1;
    float elapsed = 0;   // seconds into the state, not wrapped
    float previous = 0;  // elapsed before the last step
    bool fresh = true;   // has not stepped yet: events at its start time still fire
  };
  struct Channel {
    Transform* target;
    AnimatedProperty property;
    AnimationClip::Value value;
    int curve;
    bool matched;
  };
  struct Binding {
    Ref<Transform> target;
    bool reportedMissing = false;
  };
  struct FiredEvent {
    float at;
    std::string name;
    std::string clip;
  };
  struct Listener {
    std::string name;
    const Object* owner;
    std::shared_ptr<ObjectLife> life;
    std::function<void()> callback;
  };
  struct ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  const AnimationClip* ClipOf(int state) const;
  float LengthOf(int state) const;
  float NormalizedTimeOf(const Playback& playback) const;
  void Enter(Playback& playback, int state, float normalizedTime);
  void Step(Playback& playback, float seconds);
  void CollectEvents(const Playback& playback);
  bool ExitTimeReached(const AnimatorTransition& transition) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  bool TryTransitions();
  void StartTransition(int state, float seconds);
  Transform* Bind(int state, int curve);
  void Sample(const Playback& playback, std::vector<Channel>& out);
  void ApplyPose();
  static void Apply(Transform& target, AnimatedProperty property, const AnimationClip::Value& value);
  static AnimationClip::Value Read(const Transform& target, AnimatedProperty property);
  void DispatchEvents();

  void SyncParameters();
  // The parameter's index, or -1 with a warning naming the animator when it is missing or of
  // another type.
  int FindParameter(std::string_view name, AnimatorParameterType type, bool orTrigger = false) const;
  ParameterValue ValueOf(int parameter) const;

  std::shared_ptr<AnimatorController> controller_;
  std::vector<ParameterValue> parameters_;
  Playback current_, next_;
  bool inTransition_ = false;
  float transitionElapsed_ = 0, transitionDuration_ = 0;
  std::vector<AnimationClip::Value> transitionFrom_;  // the next state's channels as they were
  bool resetOnEnable_ = false;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  std::vector<std::vector<Binding>> bindings_;  // per state, per curve
  std::vector<Channel> leaving_, entering_;
  std::vector<FiredEvent> fired_;
  std::vector<Listener> listeners_;
  std::vector<std::string> reportedUnheard_;
};

}  // namespace engine
