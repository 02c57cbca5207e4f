#pragma once
// The state machine an Animator runs, shared by every animator that uses it: parameters,
// states (each a clip at a speed), a default state and the transitions between them.
//
//   auto lid = std::make_shared<AnimatorController>("Lid");
//   lid->AddTrigger("Open");
//   lid->AddState("Closed", closedClip);
//   lid->AddState("Open", openClip);
//   lid->AddTransition("Closed", "Open").If("Open").Duration(0.1f);
//   lid->AddTransition("Open", "Closed").IfNot("IsOpen").ExitTime(1.0f);
#include "engine/anim/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be null: an empty state that holds the pose
  float speed = 1.0f;
};

// Fires when all its conditions hold and, with an exit time, once the source state has played
// that far (normalised; on a looping clip below 1, each time a loop passes it). A transition
// with neither conditions nor exit time never fires.
struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;  // seconds of cross-fade
  bool canTransitionToSelf = false;  // from any state into the state already playing

  // A trigger that is set (and is consumed by this transition), or a bool that is true.
  AnimatorTransition& If(std::string parameter);
  AnimatorTransition& IfNot(std::string parameter);
  AnimatorTransition& Equals(std::string parameter, int value);
  AnimatorTransition& NotEqual(std::string parameter, int value);
  AnimatorTransition& Greater(std::string parameter, float value);
  AnimatorTransition& Less(std::string parameter, float value);
  AnimatorTransition& ExitTime(float normalizedTime);
  AnimatorTransition& Duration(float seconds);
  AnimatorTransition& CanTransitionToSelf(bool allowed);
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "") : name_(std::move(name)) {}
  const std::string& GetName() const { return name_; }

  void AddTrigger(std::string name);
  void AddBool(std::string name, bool defaultValue = false);
  void AddInteger(std::string name, int defaultValue = 0);
  void AddFloat(std::string name, float defaultValue = 0.0f);
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  int FindParameter(std::string_view name) const;  // -1 when absent

  // The first state added is the default until SetDefaultState says otherwise.
  AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
  void SetDefaultState(std::string_view name);
  int DefaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;  // -1 when absent
  int StateCount() const { return static_cast<int>(states_.size()); }
  const AnimatorState& GetState(int index) const { return states_.at(static_cast<std::size_t>(index)); }

  // Evaluated in the order added, transitions from any state before those of the current one.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);
  const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }

 private:
  void AddParameter(AnimatorParameter parameter);
  int RequireState(std::string_view name) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;  // deques keep the references handed out valid
  std::deque<AnimatorTransition> transitions_;
  int defaultState_ = -1;
};

}  // namespace engine
