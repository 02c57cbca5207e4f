/*
 * Drives the frame loop and the life of objects and components, from waking through Start and the
 * update hooks to teardown. New objects queue for waking, enabled behaviours queue for Start, and
 * destroyed objects are marked at once but torn down and freed at the end of a frame. Flags on
 * each object and component record which callbacks have run, which keeps Awake, Start and
 * OnDestroy to one call and pairs OnEnable with OnDisable. Callbacks may add objects or components
 * at nearly any point, so loops go by index or over a copy, and memory goes only after the raw
 * pointers to it are dropped.
 */
#include "engine/core/World.h"

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/StateVersion.h"
#include "engine/core/StaticReset.h"
#include "engine/event/Event.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

World* World::current_ = nullptr;

World::World(WorldConfig config) : config_(config) {
  ENGINE_ASSERT(current_ == nullptr, "only one World may exist at a time");
  // Set before the resets and the scene manager, so code they run can already reach
  // World::Current. Statics are cleared and the random state seeded before any scene exists.
  current_ = this;
  NotePopulationChange();
  startWall_ = lastWall_ = std::chrono::steady_clock::now();
  EventRegistry::ClearAll();
  StaticReset::ResetAll();
  Random::InitState(config_.seed);
  scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
  // The size is read again on each pass, so objects created by an OnDestroy are torn down too.
  // Starting from the root takes a whole tree down together.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* object = objects_[i].get();
    if (!object->torn_) TearDown(object->GetTransform()->GetRoot()->GetGameObject());
  }
  routines_.Collect();
  behaviours_.clear();
  classes_.clear();
  objects_.clear();
  scenes_.reset();
  retiredScenes_.clear();
  // Systems go last: components tear down through them (colliders leave the physics world).
  while (!systems_.empty()) {
    // Bumped before the system goes, so GetSystem stops returning its kept pointer. Systems are
    // removed from the back, the newest entry first.
    ++systemsGeneration_;
    systems_.pop_back();
  }
  NotePopulationChange();
  current_ = nullptr;
}

World& World::Current() {
  ENGINE_ASSERT(current_ != nullptr, "no World exists");
  return *current_;
}

bool World::Exists() { return current_ != nullptr; }

double World::RealtimeSinceStartup() const {
  // With a set frame time this clock follows the simulated frames, so a run does not depend on how
  // fast the machine is.
  if (config_.frameTime > 0) return unscaledTime_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall_).count();
}

void World::Step() {
  ++frame_;
  double delta = config_.frameTime;
  if (delta <= 0) {
    const auto now = std::chrono::steady_clock::now();
    delta = std::chrono::duration<double>(now - lastWall_).count();
    lastWall_ = now;
  }
  // Caps what one slow frame can add: after a two-second stall with the default settings the
  // clocks advance by 1/3 second, which at time scale 1 means at most 17 fixed steps of 0.02.
  unscaledDeltaTime_ = std::min(delta, config_.maximumDeltaTime);
  unscaledTime_ += unscaledDeltaTime_;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;

  // By index: a system may create another while it runs (a click handled here opens the channel).
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->BeginFrame();

  scenes_->ProcessPending();
  // Waking comes before RunStarts, so a behaviour woken here gets its Start before its first
  // FixedUpdate or Update.
  WakePending();
  RunStarts();

  accumulator_ += deltaTime_;
  const double fixed = config_.fixedDeltaTime;
  // The remainder carries over between frames. At 1/60 second per frame and 0.02 per step, the
  // first frame runs no step and the next five run one each, ending near zero; the small tolerance
  // keeps rounding from delaying that last step.
  while (accumulator_ + 1e-9 >= fixed) {
    accumulator_ -= fixed;
    ++fixedSteps_;
    inFixedStep_ = true;
    RunHook(fixedUpdaters_, &Behaviour::FixedUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep();
    routines_.Resume(RoutinePhase::Fixed);
    inFixedStep_ = false;
  }

  RunHook(updaters_, &Behaviour::Update);
  routines_.Resume(RoutinePhase::Update);
  RunHook(lateUpdaters_, &Behaviour::LateUpdate);

  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Render();
  routines_.Resume(RoutinePhase::EndOfFrame);
  // Teardown comes before FreeTorn, so OnDisable and OnDestroy still run on live memory.
  ProcessDestroys();
  routines_.Collect();
  FreeTorn();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EndFrame();
}

// By index: a hook may add behaviours, which wait for their Start like any other.
void World::RunHook(std::vector<Behaviour*>& behaviours, void (Behaviour::*hook)()) {
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Behaviour* b = behaviours[i];
    // Checked at the moment of the call, so a behaviour that an earlier one disabled or destroyed
    // during this walk is passed over.
    if (b->started_ && b->enableCalled_ && !b->markedDestroyed_) (b->*hook)();
  }
}

bool World::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  // The condition is tested before each step and once more after the last, so a budget of 0 tests
  // it once without stepping.
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

void World::StepSeconds(double seconds) {
  // Measured in scaled time: 0.05 seconds at 1/60 per frame takes three frames, or six at a time
  // scale of 0.5. The tolerance avoids an extra frame when the sum falls just short through
  // rounding.
  const double end = time_ + seconds - 1e-9;
  while (time_ < end) Step();
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(std::move(name)));
  GameObject* object = objects_.back().get();
  // Objects and components draw from the same counter, and InFindOrder sorts by it.
  object->order_ = nextOrder_++;
  object->scene_ = scenes_->SceneForNewObjects();
  if (parent) object->GetTransform()->SetParent(parent, false);
  pendingWake_.emplace_back(object);
  return object;
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* root = prefab.Build();
  if (parent) root->GetTransform()->SetParent(parent, false);
  // Under a sleeping parent the new tree is left asleep, and the parent's own Wake reaches it.
  // Otherwise Awake and OnEnable have run by the time the caller gets the object.
  if (!parent || parent->GetGameObject()->IsAwake()) Wake(root);
  return root;
}

GameObject* World::Instantiate(const Prefab& prefab, const InstantiateAt& at, Transform* parent) {
  GameObject* root = prefab.Build();
  if (parent) root->GetTransform()->SetParent(parent, false);
  // Parented first, because these are world values, and placed before Wake, so Awake already sees
  // the final position.
  root->GetTransform()->SetPositionAndRotation(at.position, at.rotation);
  if (!parent || parent->GetGameObject()->IsAwake()) Wake(root);
  return root;
}

void World::Wake(GameObject* root) {
  if (!root || root->IsDestroyed()) return;
  if (!root->woken_) {
    // Set before the components are enabled, so one added by an Awake is enabled through
    // OnComponentAdded. The loop then meets it again, and EnableComponent's flags make that visit
    // harmless. An inactive object is woken as well, but its components wait for ActivateTree.
    root->woken_ = true;
    if (root->activeInHierarchy_) {
      for (std::size_t i = 0; i < root->components_.size(); ++i) {
        if (!root->activeInHierarchy_ || root->IsDestroyed()) break;
        EnableComponent(root->components_[i].get());
      }
    }
  }
  // Copied because callbacks may change the child list. The walk goes on even when the root was
  // already awake, to reach sleeping descendants.
  const std::vector<Transform*> children = root->GetTransform()->Children();
  for (Transform* child : children) Wake(child->GetGameObject());
}

void World::WakePending() {
  // Waking may create more objects; those wait for the next frame.
  std::vector<Ref<GameObject>> pending = std::move(pendingWake_);
  pendingWake_.clear();
  for (auto& ref : pending) {
    GameObject* object = ref.Get();
    // Wake or Instantiate may have woken the object since it was queued.
    if (!object || object->woken_) continue;
    // A sleeping child of a sleeping parent wakes with its parent, in tree order.
    Transform* parent = object->GetTransform()->GetParent();
    if (parent && !parent->GetGameObject()->woken_) continue;
    Wake(object);
  }
}

bool World::InFindOrder(const Component* a, const Component* b) {
  // The object's age decides first: a component numbered 20 on object 5 comes before a component
  // numbered 8 on object 7.
  const std::uint64_t objectA = a->gameObject_->order_, objectB = b->gameObject_->order_;
  return objectA != objectB ? objectA < objectB : a->order_ < b->order_;
}

void World::RegisterComponent(Component* component) {
  component->order_ = nextOrder_++;
  if (classes_.size() <= component->classIndex_) classes_.resize(component->classIndex_ + 1);
  ComponentClass& group = classes_[component->classIndex_];
  std::vector<Component*>& members = group.members;
  // Mostly a new object, after all the others; otherwise a late addition to an older one.
  if (members.empty() || InFindOrder(members.back(), component)) {
    members.push_back(component);
  } else {
    members.insert(std::upper_bound(members.begin(), members.end(), component, InFindOrder), component);
  }
  ++group.version;
}

void World::OnComponentAdded(Component* component) {
  GameObject* object = component->gameObject_;
  // On a sleeping object the component waits for Wake, and on an inactive one for ActivateTree.
  if (object->woken_ && object->activeInHierarchy_) EnableComponent(component);
}

void World::EnableComponent(Component* component) {
  if (component->IsDestroyed()) return;
  if (!component->awoken_) {
    // Set before the call, so reaching this component again from inside its own Awake cannot run
    // Awake twice.
    component->awoken_ = true;
    StateVersion::NoteChange();
    component->Awake();
  }
  // Awake may have destroyed the component or deactivated its object, in which case OnEnable must
  // not follow.
  if (component->IsDestroyed() || !component->gameObject_->activeInHierarchy_) return;
  if (component->IsEnabledSelf() && !component->enableCalled_) {
    // Set before OnEnable, so a component that disables itself there still gets its OnDisable.
    component->enableCalled_ = true;
    component->OnEnable();
    if (auto* behaviour = component->AsBehaviour();
        behaviour && !behaviour->started_ && !behaviour->startQueued_) {
      behaviour->startQueued_ = true;
      pendingStart_.push_back(behaviour);
    }
  }
}

void World::DisableComponent(Component* component) {
  if (!component->enableCalled_) return;
  component->enableCalled_ = false;
  component->OnDisable();
}

void World::ActivateTree(GameObject* root) {
  // A tree that has not been woken is left to Wake, which enables its components in turn.
  if (!root->woken_ || !root->activeInHierarchy_) return;
  for (std::size_t i = 0; i < root->components_.size(); ++i) {
    if (!root->activeInHierarchy_ || root->IsDestroyed()) return;
    EnableComponent(root->components_[i].get());
  }
  const std::vector<Transform*> children = root->GetTransform()->Children();
  for (Transform* child : children) ActivateTree(child->GetGameObject());
}

void World::DeactivateTree(GameObject* root) {
  if (!root->woken_) return;
  for (auto& component : root->components_) {
    // Routines stop when the object is deactivated; DisableComponent alone stops none.
    if (auto* behaviour = component->AsBehaviour()) routines_.StopOwnedBy(behaviour);
  }
  for (std::size_t i = 0; i < root->components_.size(); ++i) {
    DisableComponent(root->components_[i].get());
  }
  const std::vector<Transform*> children = root->GetTransform()->Children();
  for (Transform* child : children) DeactivateTree(child->GetGameObject());
}

void World::RunStarts() {
  // A Start may enable more behaviours; they join the end of this list and start in the same
  // frame.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    // Cleared even if Start is skipped below, so a behaviour disabled while waiting is queued
    // again when it is next enabled.
    b->startQueued_ = false;
    if (b->started_ || b->IsDestroyed() || !b->enableCalled_) continue;
    b->started_ = true;
    b->Start();
  }
  pendingStart_.clear();
}

void World::Destroy(Object* object, float delay) {
  if (!object || object->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("Destroying the transform component is not allowed; destroy its game object instead");
    return;
  }
  // With a positive delay the object stays fully alive until it falls due; without one it reads as
  // destroyed immediately.
  if (delay <= 0) {
    StateVersion::NoteChange();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
      MarkTreeDestroyed(go);
    } else {
      auto* component = static_cast<Component*>(object);
      MarkComponentDestroyed(component);
      // Marks a component destroyed on its own, which FreeTorn must take out of an object that
      // lives on.
      component->removed_ = true;
      NotePopulationChange();
      if (auto* b = component->AsBehaviour()) routines_.StopOwnedBy(b);
    }
  }
  // Holds the life record rather than the object, whose memory may go before the delay ends. With
  // no delay the entry is already due at the next ProcessDestroys.
  destroys_.push_back({object->Life(), time_ + delay});
}

void World::MarkComponentDestroyed(Component* component) {
  component->MarkDestroyed();
  component->markedDestroyed_ = true;
}

void World::MarkTreeDestroyed(GameObject* root) {
  StateVersion::NoteChange();
  root->MarkDestroyed();
  // The transform is a member of the object and not in components_, so it needs its own mark.
  MarkComponentDestroyed(&root->transform_);
  for (auto& component : root->components_) {
    MarkComponentDestroyed(component.get());
    if (auto* b = component->AsBehaviour()) routines_.StopOwnedBy(b);
  }
  for (Transform* child : root->GetTransform()->Children()) MarkTreeDestroyed(child->GetGameObject());
}

void World::ProcessDestroys() {
  if (destroys_.empty()) return;
  // Due entries are moved out first, because an OnDestroy may call Destroy and grow destroys_.
  // Whatever it adds waits for the next frame.
  std::vector<DelayedDestroy> due;
  std::erase_if(destroys_, [&](DelayedDestroy& d) {
    if (d.due > time_ + 1e-9) return false;
    due.push_back(std::move(d));
    return true;
  });
  for (DelayedDestroy& d : due) {
    // Already freed if its tree went down in an earlier frame.
    Object* object = d.life->object;
    if (!object) continue;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
      // The tree may have been torn down earlier in this same pass, as part of a parent's.
      if (!go->torn_) {
        MarkTreeDestroyed(go);
        TearDown(go);
      }
    } else {
      auto* component = static_cast<Component*>(object);
      if (!component->destroyCalled_ && !component->gameObject_->torn_) {
        StateVersion::NoteChange();
        MarkComponentDestroyed(component);
        component->removed_ = true;
        NotePopulationChange();
        if (auto* b = component->AsBehaviour()) routines_.StopOwnedBy(b);
        TearDownComponent(component);
      }
    }
  }
}

void World::TearDown(GameObject* root) {
  if (root->torn_) return;
  std::vector<GameObject*> tree;
  // Lists parents before children. Children are pushed in reverse so the first is popped first: a
  // root with children A and B gives root, A, everything under A, then B.
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    tree.push_back(object);
    const auto& children = object->GetTransform()->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->GetGameObject());
  }
  MarkTreeDestroyed(root);
  // The whole tree is disabled before the first OnDestroy runs, so those callbacks find no sibling
  // or child still enabled.
  for (GameObject* object : tree) {
    object->torn_ = true;
    for (std::size_t i = 0; i < object->components_.size(); ++i) DisableComponent(object->components_[i].get());
  }
  for (GameObject* object : tree) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component* c = object->components_[i].get();
      // A component that never had its Awake gets no OnDestroy either.
      if (c->awoken_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        c->OnDestroy();
      }
    }
  }
  // Only the root can have a parent that survives, and that parent must not keep a pointer to
  // memory about to be freed.
  if (Transform* parent = root->transform_.parent_) {
    std::erase(parent->children_, &root->transform_);
    root->transform_.parent_ = nullptr;
  }
  anyTorn_ = true;
}

void World::TearDownComponent(Component* component) {
  DisableComponent(component);
  if (component->awoken_ && !component->destroyCalled_) {
    component->destroyCalled_ = true;
    component->OnDestroy();
  }
  // Set even if Awake never ran, since FreeTorn waits for this flag before it releases a removed
  // component.
  component->destroyCalled_ = true;
  anyTorn_ = true;
}

void World::RetireScene(std::unique_ptr<Scene> scene) { retiredScenes_.push_back(std::move(scene)); }

void World::FreeTorn() {
  if (!anyTorn_) return;
  anyTorn_ = false;
  const auto gone = [](Behaviour* b) { return b->gameObject_->torn_ || b->removed_; };
  // These lists hold raw pointers and the test reads through them, so they are pruned while the
  // objects still exist.
  std::erase_if(behaviours_, gone);
  std::erase_if(fixedUpdaters_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  NotePopulationChange();
  std::erase_if(pendingStart_, [](Behaviour* b) { return b->gameObject_->torn_ || b->destroyCalled_; });
  // The class groups drop what is freed now, while its memory is still there to read.
  classesToPrune_.clear();
  for (auto& object : objects_) {
    if (object->torn_) {
      for (const auto& c : object->components_) classesToPrune_.push_back(c->classIndex_);
      continue;
    }
    std::erase_if(object->components_, [this](std::unique_ptr<Component>& c) {
      // A component destroyed from within an OnDestroy may be removed but not yet torn down; it
      // stays until its own teardown has run.
      if (!c->removed_ || !c->destroyCalled_) return false;
      classesToPrune_.push_back(c->classIndex_);
      // Moved aside rather than freed, because the class groups below still read its flags.
      freedComponents_.push_back(std::move(c));
      return true;
    });
  }
  // Leaves each class once, so its group is filtered and its version bumped a single time: 4, 2, 4
  // becomes 2, 4.
  std::sort(classesToPrune_.begin(), classesToPrune_.end());
  classesToPrune_.erase(std::unique(classesToPrune_.begin(), classesToPrune_.end()), classesToPrune_.end());
  for (const std::uint32_t index : classesToPrune_) {
    std::erase_if(classes_[index].members, [](const Component* c) {
      return c->gameObject_->torn_ || (c->removed_ && c->destroyCalled_);
    });
    ++classes_[index].version;
  }
  freedComponents_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->torn_; });
  retiredScenes_.clear();
}

GameObject* World::FindGameObject(std::string_view name) const {
  // Objects are appended as they are created, so among equal names the oldest active one wins.
  for (const auto& object : objects_) {
    if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->GetName() == name) return object.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->CompareTag(tag)) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> result;
  for (const auto& object : objects_) {
    if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->CompareTag(tag)) result.push_back(object.get());
  }
  return result;
}

void World::SetApplicationPaused(bool paused) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    // Does not ask for started_, so an enabled behaviour can be told before its Start has run.
    if (b->enableCalled_ && !b->IsDestroyed()) b->OnApplicationPause(paused);
  }
}

// One binary names each type once, so comparing the names' addresses finds a system without
// comparing the names of all the others; the full comparison is for a type seen through two
// shared libraries.
WorldSystem* World::FindSystemByType(std::type_index type) const {
  for (const auto& [t, system] : systems_) {
    if (t.name() == type.name()) return system.get();
  }
  for (const auto& [t, system] : systems_) {
    if (t == type) return system.get();
  }
  return nullptr;
}

}  // namespace engine
