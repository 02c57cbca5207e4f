/*
 * Plays the states of a shared controller on one object: each frame it advances time, fades
 * between states, writes the pose and calls event listeners. current_ is the playing state and
 * next_ the one being faded in, which counts only while inTransition_ is set. Parameter values and
 * bindings belong to this animator but are indexed by the controller's lists, so they are rebuilt
 * when the controller changes. Play, CrossFade and the parameter setters only alter this state;
 * the pose follows at the next Advance.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const std::string kNoState;

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Int: return "an integer";
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Trigger: return "a trigger";
  }
  return "?";
}

}  // namespace

// --- controller and parameters ---------------------------------------------------------------

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // The controller goes in first because SyncParameters and Enter read it. Old parameter values
  // and bindings are indexed by the previous controller's lists and would land on the wrong
  // entries if kept.
  controller_ = std::move(controller);
  parameters_.clear();
  SyncParameters();
  bindings_.clear();
  inTransition_ = false;
  current_ = next_ = {};
  if (controller_ && controller_->DefaultState() >= 0) Enter(current_, controller_->DefaultState(), 0);
}

// Parameters added to a shared controller after this animator took it start at their defaults.
void Animator::SyncParameters() {
  if (!controller_) return;
  const auto& declared = controller_->Parameters();
  while (parameters_.size() < declared.size()) {
    const AnimatorParameter& p = declared[parameters_.size()];
    parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
}

// Gives -1 after a warning for an unknown name or a wrong type; callers turn that into no change,
// false or 0. orTrigger lets GetBool read a trigger's pending flag.
int Animator::FindParameter(std::string_view name, AnimatorParameterType type, bool orTrigger) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    Log::Warning("Animator on '{}' has no parameter '{}'", GetName(), name);
    return -1;
  }
  const AnimatorParameterType actual = controller_->Parameters()[index].type;
  if (actual != type && !(orTrigger && actual == AnimatorParameterType::Trigger)) {
    Log::Warning("Animator parameter '{}' on '{}' is {}, not {}", name, GetName(), TypeName(actual),
                 TypeName(type));
    return -1;
  }
  return index;
}

// The getters are const and cannot sync, so a parameter declared since the last sync answers with
// its default.
Animator::ParameterValue Animator::ValueOf(int parameter) const {
  if (static_cast<std::size_t>(parameter) < parameters_.size()) return parameters_[parameter];
  const AnimatorParameter& p = controller_->Parameters()[parameter];
  return {p.defaultFloat, p.defaultInt, p.defaultBool};
}

// The flag stays up until a transition that tests it is taken or ResetTrigger clears it, so a
// trigger set during a fade waits for the fade to end. Syncing first makes sure the index found
// has a slot.
void Animator::SetTrigger(std::string_view name) {
  SyncParameters();
  if (const int i = FindParameter(name, AnimatorParameterType::Trigger); i >= 0) parameters_[i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  SyncParameters();
  if (const int i = FindParameter(name, AnimatorParameterType::Trigger); i >= 0) parameters_[i].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  SyncParameters();
  if (const int i = FindParameter(name, AnimatorParameterType::Bool); i >= 0) parameters_[i].b = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = FindParameter(name, AnimatorParameterType::Bool, true);
  return i >= 0 && ValueOf(i).b;
}

void Animator::SetInteger(std::string_view name, int value) {
  SyncParameters();
  if (const int i = FindParameter(name, AnimatorParameterType::Int); i >= 0) parameters_[i].i = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int i = FindParameter(name, AnimatorParameterType::Int);
  return i >= 0 ? ValueOf(i).i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  SyncParameters();
  if (const int i = FindParameter(name, AnimatorParameterType::Float); i >= 0) parameters_[i].f = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = FindParameter(name, AnimatorParameterType::Float);
  return i >= 0 ? ValueOf(i).f : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// --- states ----------------------------------------------------------------------------------

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Debug("Animator on '{}' has no state '{}' to play", GetName(), state);
    return;
  }
  // Drops a running fade at once. A start of 0.5 in a 2 s clip begins at 1 s, and events before
  // that point are skipped on this pass.
  inTransition_ = false;
  Enter(current_, index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Debug("Animator on '{}' has no state '{}' to cross-fade to", GetName(), state);
    return;
  }
  // There is room for two states only, so an unfinished fade is cut short: its target becomes the
  // leaving state and keeps its own time.
  if (inTransition_) {
    current_ = next_;
    inTransition_ = false;
  }
  StartTransition(index, seconds);
}

const std::string& Animator::CurrentStateName() const {
  return controller_ && current_.state >= 0 ? controller_->GetState(current_.state).name : kNoState;
}

const std::string& Animator::NextStateName() const {
  return controller_ && inTransition_ ? controller_->GetState(next_.state).name : kNoState;
}

float Animator::NormalizedTime() const { return current_.state >= 0 ? NormalizedTimeOf(current_) : 0.0f; }

const AnimationClip* Animator::ClipOf(int state) const {
  return controller_ && state >= 0 ? controller_->GetState(state).clip.get() : nullptr;
}

float Animator::LengthOf(int state) const {
  const AnimationClip* clip = ClipOf(state);
  return clip ? clip->GetLength() : 0.0f;
}

// A state with nothing to play has played to its end at once.
float Animator::NormalizedTimeOf(const Playback& playback) const {
  const float length = LengthOf(playback.state);
  return length > 0 ? playback.elapsed / length : 1.0f;
}

// Both times start equal, so the first step covers just the time from here. The fresh mark says
// that events lying exactly on the start are still due.
void Animator::Enter(Playback& playback, int state, float normalizedTime) {
  const float elapsed = std::max(normalizedTime, 0.0f) * LengthOf(state);
  playback = {state, elapsed, elapsed, true};
}

// --- the frame -------------------------------------------------------------------------------

void Animator::OnEnable() {
  // Coming back after being switched off plays from the default state, so a panel that is shown
  // again pops in again.
  if (resetOnEnable_ && controller_ && controller_->DefaultState() >= 0) {
    inTransition_ = false;
    Enter(current_, controller_->DefaultState(), 0);
  }
  resetOnEnable_ = false;
}

void Animator::OnDisable() { resetOnEnable_ = true; }

void Animator::LateUpdate() {
  Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Negative time counts as 0. The order matters: transitions are tested after stepping so they see
// this frame's times, the pose follows so that a state entered without a fade shows its start in
// the same frame, and events go last because listeners may change the animator.
void Animator::Advance(float seconds) {
  if (!controller_ || current_.state < 0) return;
  SyncParameters();
  const float delta = std::max(seconds, 0.0f) * speed_;
  Step(current_, delta);
  if (inTransition_) {
    Step(next_, delta);
    transitionElapsed_ += delta;
    // next_ takes over with the time it has already played, so its clip does not restart when the
    // fade ends. Clearing the flag also lets a follow-up transition start in the same frame.
    if (transitionElapsed_ >= transitionDuration_) {
      current_ = next_;
      inTransition_ = false;
    }
  }
  if (!inTransition_) TryTransitions();
  ApplyPose();
  DispatchEvents();
}

void Animator::Step(Playback& playback, float seconds) {
  playback.previous = playback.elapsed;
  playback.elapsed += seconds * controller_->GetState(playback.state).speed;
  // Needs the span from previous to elapsed and the fresh mark, so the mark is cleared only
  // afterwards.
  CollectEvents(playback);
  playback.fresh = false;
}

void Animator::CollectEvents(const Playback& playback) {
  const AnimationClip* clip = ClipOf(playback.state);
  if (!clip || clip->Events().empty()) return;
  const float length = clip->GetLength();
  const bool loops = clip->IsLooping() && length > 0;
  const float lo = playback.previous, hi = playback.elapsed;
  // The span excludes lo and includes hi, so an event on a frame boundary fires once. Only a
  // freshly entered state also counts lo, or an event at time 0 would be lost.
  const auto crossed = [&](float at) { return at <= hi && (at > lo || (playback.fresh && at >= lo)); };
  const std::size_t first = fired_.size();
  for (const AnimationEvent& event : clip->Events()) {
    const float at = event.normalizedTime * length;
    if (!loops) {
      if (crossed(at)) fired_.push_back({at, event.functionName, clip->GetName()});
      continue;
    }
    // Every loop passes the event again; a long step may pass it more than once.
    float occurrence = at + length * std::max(0.0f, std::floor((lo - at) / length));
    // Starts at the last occurrence at or before lo, or at the first one. For length 2, an event
    // at 0.5 and a step from 3.9 to 4.6, it begins at 2.5, rejects that and fires at 4.5. The
    // guard bounds the passes of a very long step.
    for (int guard = 0; occurrence <= hi && guard < 64; ++guard, occurrence += length) {
      if (crossed(occurrence)) fired_.push_back({occurrence, event.functionName, clip->GetName()});
    }
  }
  // Occurrences were gathered event by event and need putting in time order. Starting at first
  // leaves earlier ones in place: during a fade the leaving state's events precede the entering
  // state's.
  std::stable_sort(fired_.begin() + static_cast<std::ptrdiff_t>(first), fired_.end(),
                   [](const FiredEvent& a, const FiredEvent& b) { return a.at < b.at; });
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition) const {
  const float now = NormalizedTimeOf(current_);
  const float length = LengthOf(current_.state);
  const AnimationClip* clip = ClipOf(current_.state);
  // Without a loop the exit stays open once passed, and a state with no length counts as being at
  // 1. On a looping clip an exit time of 1 or more is a plain threshold in loops: 2.5 opens midway
  // through the third and stays open.
  if (!clip || !clip->IsLooping() || length <= 0 || transition.exitTime >= 1.0f) {
    return now >= transition.exitTime;
  }
  // A looping state offers its exit once per loop, the moment a loop passes the exit time.
  const float before = current_.previous / length;
  // Finds the first exit later than before. With exit time 0.75, a step from 1.5 to 1.8 loops
  // gives 0.75 + ceil(0.75) = 1.75, which is reached. Had before been 1.75 itself, the previous
  // step already offered that exit and 2.75 is next.
  float offer = transition.exitTime + std::max(0.0f, std::ceil(before - transition.exitTime));
  if (offer <= before) offer += 1.0f;
  return offer <= now;
}

// An empty list holds, leaving the exit time to decide. An unknown parameter, or a mode that does
// not fit the parameter's type, counts as not met.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const int index = controller_->FindParameter(condition.parameter);
    if (index < 0) return false;
    const AnimatorParameterType type = controller_->Parameters()[index].type;
    const ParameterValue value = ValueOf(index);
    const bool isNumber = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    const float number = type == AnimatorParameterType::Int ? static_cast<float>(value.i) : value.f;
    bool holds = false;
    switch (condition.mode) {
      case ConditionMode::If: holds = !isNumber && value.b; break;
      case ConditionMode::IfNot: holds = !isNumber && !value.b; break;
      case ConditionMode::Greater: holds = isNumber && number > condition.threshold; break;
      case ConditionMode::Less: holds = isNumber && number < condition.threshold; break;
      case ConditionMode::Equals: holds = isNumber && number == condition.threshold; break;
      case ConditionMode::NotEqual: holds = isNumber && number != condition.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::TryTransitions() {
  // Any-state transitions are tried before the current state's own, each group in the controller's
  // order. The first match wins, so at most one starts per call.
  for (const bool fromAnyState : {true, false}) {
    for (const AnimatorTransition& transition : controller_->Transitions()) {
      if ((transition.from == AnimatorTransition::kAnyState) != fromAnyState) continue;
      if (!fromAnyState && transition.from != current_.state) continue;
      if (transition.conditions.empty() && !transition.hasExitTime) continue;
      // An any-state condition that stays true would otherwise restart its state over and over. A
      // transition declared from a state to itself is not held back by this.
      if (fromAnyState && transition.to == current_.state && !transition.canTransitionToSelf) continue;
      if (transition.hasExitTime && !ExitTimeReached(transition)) continue;
      if (!ConditionsHold(transition)) continue;
      // Triggers are used up only when the transition is taken, so one still waiting for its exit
      // time keeps its trigger. Bools keep their value. ConditionsHold has just found each
      // parameter, so the index is valid.
      for (const AnimatorCondition& condition : transition.conditions) {
        const int index = controller_->FindParameter(condition.parameter);
        if (controller_->Parameters()[index].type == AnimatorParameterType::Trigger) parameters_[index].b = false;
      }
      StartTransition(transition.to, transition.duration);
      return true;
    }
  }
  return false;
}

void Animator::StartTransition(int state, float seconds) {
  // Switching at once here also keeps transitionDuration_ above 0 for the division in ApplyPose.
  if (seconds <= 0) {
    inTransition_ = false;
    Enter(current_, state, 0);
    return;
  }
  Enter(next_, state, 0);
  inTransition_ = true;
  transitionElapsed_ = 0;
  transitionDuration_ = seconds;
  // Channels only the entering state animates fade in from wherever they are now.
  const AnimationClip* clip = ClipOf(state);
  const int curves = clip ? static_cast<int>(clip->Curves().size()) : 0;
  // One slot per curve of the entering clip, because ApplyPose looks the start values up by curve
  // index; a curve without a target keeps zeros as a placeholder.
  transitionFrom_.assign(static_cast<std::size_t>(curves), AnimationClip::Value(0.0f));
  for (int i = 0; i < curves; ++i) {
    if (Transform* target = Bind(state, i)) transitionFrom_[i] = Read(*target, clip->Curves()[i].property);
  }
}

// --- pose ------------------------------------------------------------------------------------

Transform* Animator::Bind(int state, int curve) {
  if (bindings_.size() < static_cast<std::size_t>(controller_->StateCount())) bindings_.resize(controller_->StateCount());
  std::vector<Binding>& bound = bindings_[state];
  const AnimationClip* clip = ClipOf(state);
  if (bound.size() < clip->Curves().size()) bound.resize(clip->Curves().size());
  Binding& binding = bound[curve];
  // An empty target is looked up again on each call, so a child that appears later gets animated,
  // while the warning comes once per binding. The state must have a clip and the curve must lie
  // within it.
  if (!binding.target) {
    const std::string& path = clip->Curves()[curve].path;
    binding.target = path.empty() ? GetTransform() : GetTransform()->Find(path);
    if (!binding.target && !binding.reportedMissing) {
      binding.reportedMissing = true;
      Log::Warning("Animation clip '{}' animates '{}', which '{}' does not have", clip->GetName(), path, GetName());
    }
  }
  return binding.target.Get();
}

void Animator::Sample(const Playback& playback, std::vector<Channel>& out) {
  out.clear();
  const AnimationClip* clip = ClipOf(playback.state);
  if (!clip) return;
  const float length = clip->GetLength();
  // A looping clip wraps, so 5 s into a 2 s clip samples at 1 s; others hold their end pose.
  const float time = clip->IsLooping() && length > 0 ? std::fmod(playback.elapsed, length)
                                                     : std::min(playback.elapsed, length);
  const auto& curves = clip->Curves();
  const std::vector<Binding>* bound =
      static_cast<std::size_t>(playback.state) < bindings_.size() ? &bindings_[playback.state] : nullptr;
  for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
    // Bound already, most frames: Bind resolves what is not.
    Transform* target = bound && static_cast<std::size_t>(i) < bound->size() ? (*bound)[i].target.Get() : nullptr;
    if (!target) {
      target = Bind(playback.state, i);
      bound = &bindings_[playback.state];  // Bind may have grown the lists
    }
    if (target) out.push_back({target, curves[i].property, curves[i].Evaluate(time), i, false});
  }
}

void Animator::ApplyPose() {
  Sample(current_, leaving_);
  if (!inTransition_) {
    for (const Channel& channel : leaving_) Apply(*channel.target, channel.property, channel.value);
    return;
  }
  Sample(next_, entering_);
  // 0.1 s into a 0.4 s fade gives 0.25, so a coordinate going from 2 to 6 stands at 3.
  const float weight = Mathf::Clamp01(transitionElapsed_ / transitionDuration_);
  for (const Channel& entering : entering_) {
    AnimationClip::Value from = transitionFrom_[entering.curve];
    // When the leaving state drives the same property of the same object, its moving value
    // replaces the snapshot as the start. The matched mark keeps it from being written again
    // below, which would undo the blend.
    for (Channel& leaving : leaving_) {
      if (!leaving.matched && leaving.target == entering.target && leaving.property == entering.property) {
        leaving.matched = true;
        from = leaving.value;
        break;
      }
    }
    Apply(*entering.target, entering.property, AnimationClip::Blend(entering.property, from, entering.value, weight));
  }
  // What only the leaving state animates keeps playing until the fade ends.
  for (const Channel& leaving : leaving_) {
    if (!leaving.matched) Apply(*leaving.target, leaving.property, leaving.value);
  }
}

// Writes only on a difference, so a held pose does not set the transform or the active flag again
// every frame.
void Animator::Apply(Transform& target, AnimatedProperty property, const AnimationClip::Value& value) {
  switch (property) {
    case AnimatedProperty::LocalPosition:
      if (target.GetLocalPosition() != Vector3(value)) target.SetLocalPosition(Vector3(value));
      break;
    case AnimatedProperty::LocalRotation:
      if (target.GetLocalRotation() != AnimationClip::ToQuaternion(value)) {
        target.SetLocalRotation(AnimationClip::ToQuaternion(value));
      }
      break;
    case AnimatedProperty::LocalScale:
      if (target.GetLocalScale() != Vector3(value)) target.SetLocalScale(Vector3(value));
      break;
    case AnimatedProperty::Active: {
      GameObject* object = target.GetGameObject();
      const bool active = value.x > 0.5f;
      if (object->ActiveSelf() != active) object->SetActive(active);
      break;
    }
  }
}

// Uses the same value layout as Apply and the curves, so a snapshot can be blended with a sampled
// value.
AnimationClip::Value Animator::Read(const Transform& target, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::LocalPosition: return {target.GetLocalPosition(), 0.0f};
    case AnimatedProperty::LocalRotation: return AnimationClip::FromQuaternion(target.GetLocalRotation());
    case AnimatedProperty::LocalScale: return {target.GetLocalScale(), 0.0f};
    case AnimatedProperty::Active: return {target.GetGameObject()->ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
  }
  return AnimationClip::Value(0.0f);
}

// --- events ----------------------------------------------------------------------------------

void Animator::AddEventListener(std::string name, Object* owner, std::function<void()> callback) {
  // The owner's life record is kept beside the pointer so that dispatch can skip a listener whose
  // owner is gone without touching the owner. A listener without an owner stays until removed.
  listeners_.push_back({std::move(name), owner, owner ? owner->Life() : nullptr, std::move(callback)});
}

void Animator::RemoveEventListener(std::string_view name, const Object* owner) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.owner == owner && l.name == name; });
}

void Animator::DispatchEvents() {
  if (fired_.empty()) return;
  // Listeners may change the animator or the listener list; work from copies.
  const std::vector<FiredEvent> fired = std::move(fired_);
  fired_.clear();
  // A listener removed by a callback still hears the rest of this batch, and one added waits for
  // the next. A dead owner is caught by the life check before each call.
  const std::vector<Listener> listeners = listeners_;
  for (const FiredEvent& event : fired) {
    bool heard = false;
    for (const Listener& listener : listeners) {
      if (listener.name != event.name || (listener.life && !listener.life->alive)) continue;
      heard = true;
      listener.callback();
    }
    // Warned once per event name on this animator, or a looping clip would fill the log.
    if (!heard && std::find(reportedUnheard_.begin(), reportedUnheard_.end(), event.name) == reportedUnheard_.end()) {
      reportedUnheard_.push_back(event.name);
      Log::Warning("Animation event '{}' of clip '{}' on '{}' has no listener", event.name, event.clip, GetName());
    }
  }
}

}  // namespace engine
