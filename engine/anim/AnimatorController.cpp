/*
 * Builds the state graph that animators run: parameters, states and the transitions between them.
 * State names given to SetDefaultState, AddTransition and AddAnyStateTransition are resolved to
 * indices on the spot, so those states must have been added first. Condition parameters stay as
 * names and are not looked up here. Both kinds of transition go into one sequence in the order
 * they are added, and each is returned by reference so that the chained setters can finish it in
 * place.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <string>

namespace engine {

AnimatorTransition& AnimatorTransition::If(std::string parameter) {
  conditions.push_back({ConditionMode::If, std::move(parameter)});
  return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
  conditions.push_back({ConditionMode::IfNot, std::move(parameter)});
  return *this;
}
// The integer is kept in the float threshold shared by the numeric conditions, which is exact up
// to 16777216 in magnitude; 16777217 would be stored as 16777216.
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
  conditions.push_back({ConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
  conditions.push_back({ConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float value) {
  conditions.push_back({ConditionMode::Greater, std::move(parameter), value});
  return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, float value) {
  conditions.push_back({ConditionMode::Less, std::move(parameter), value});
  return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  // The flag is set along with the time because exitTime holds 1 by default and cannot show by
  // itself whether an exit time was asked for.
  hasExitTime = true;
  exitTime = std::max(normalizedTime, 0.0f);
  return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration = std::max(seconds, 0.0f);
  return *this;
}
AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

// Names are unique across all parameter types, so a bool "Open" after a trigger "Open" trips the
// assertion. The check has to come before the move below, which takes the name away.
void AnimatorController::AddParameter(AnimatorParameter parameter) {
  ENGINE_ASSERT(FindParameter(parameter.name) < 0,
                "animator controller '" + name_ + "' already has a parameter '" + parameter.name + "'");
  parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddTrigger(std::string name) {
  AddParameter({std::move(name), AnimatorParameterType::Trigger});
}
void AnimatorController::AddBool(std::string name, bool defaultValue) {
  // The fields are filled by position: the two zeros are the float and int defaults that come
  // before the bool.
  AddParameter({std::move(name), AnimatorParameterType::Bool, 0, 0, defaultValue});
}
void AnimatorController::AddInteger(std::string name, int defaultValue) {
  AddParameter({std::move(name), AnimatorParameterType::Int, 0, defaultValue});
}
void AnimatorController::AddFloat(std::string name, float defaultValue) {
  AddParameter({std::move(name), AnimatorParameterType::Float, defaultValue});
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
  ENGINE_ASSERT(FindState(name) < 0, "animator controller '" + name_ + "' already has a state '" + name + "'");
  ENGINE_ASSERT(speed >= 0, "a state's speed cannot be negative (state '" + name + "')");
  states_.push_back({std::move(name), std::move(clip), speed});
  // A negative index means no default is set yet, so the first state in the list takes the role.
  if (defaultState_ < 0) defaultState_ = 0;
  return states_.back();
}

void AnimatorController::SetDefaultState(std::string_view name) { defaultState_ = RequireState(name); }

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::RequireState(std::string_view name) const {
  const int index = FindState(name);
  ENGINE_ASSERT(index >= 0, "animator controller '" + name_ + "' has no state '" + std::string(name) + "'");
  return index;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  AnimatorTransition transition;
  transition.from = RequireState(from);
  transition.to = RequireState(to);
  transitions_.push_back(std::move(transition));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  // The from field keeps its initial kAnyState, and that value alone marks the transition as
  // leaving any state.
  AnimatorTransition transition;
  transition.to = RequireState(to);
  transitions_.push_back(std::move(transition));
  return transitions_.back();
}

}  // namespace engine
