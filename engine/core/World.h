#pragma once
// One run of the game process: time, objects, scenes, routines and the engine's systems
// (physics, input, audio, ...). Creating a World resets every static member the game registered,
// so each test starts as a fresh process. One World exists at a time.
//
// A frame:
//   1. time advances; systems sample input;
//   2. finished scene operations report; newly built objects wake; Start runs;
//   3. zero or more fixed steps: FixedUpdate, systems' physics step, FixedStep routines;
//   4. Update; routines resume; LateUpdate;
//   5. systems render; EndOfFrame routines; deferred destroys.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/routine/RoutineScheduler.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Prefab;
class Scene;
class SceneManager;
class Transform;

// An engine facility that takes part in the frame (physics, input, audio, the renderer).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void BeginFrame() {}  // step 1
  virtual void FixedStep() {}   // step 3, after FixedUpdate
  virtual void Render() {}      // step 5, before EndOfFrame routines
  virtual void EndFrame() {}    // step 5, after deferred destroys
};

struct WorldConfig {
  // Headless runs advance time by this much per frame; 0 means the wall clock.
  double frameTime = 1.0 / 60.0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  std::uint32_t seed = 1;
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  void Step();
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Steps until the condition holds or the frame budget runs out; true when it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames);
  // Steps until this much game time has passed.
  void StepSeconds(double seconds);

  // --- time ---------------------------------------------------------------------------------
  double Now() const { return time_; }
  double UnscaledNow() const { return unscaledTime_; }
  double RealtimeSinceStartup() const;
  double DeltaTime() const { return inFixedStep_ ? config_.fixedDeltaTime : deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double FixedDeltaTime() const { return config_.fixedDeltaTime; }
  void SetFixedDeltaTime(double seconds) { config_.fixedDeltaTime = seconds; }
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::int64_t FrameCount() const { return frame_; }
  std::int64_t FixedStepCount() const { return fixedSteps_; }
  bool InFixedStep() const { return inFixedStep_; }
  const WorldConfig& Config() const { return config_; }
  void SetFrameTime(double seconds) { config_.frameTime = seconds; }

  // --- objects ------------------------------------------------------------------------------
  // The object sleeps until it is woken: by Instantiate, by its scene's build, or next frame.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, const struct InstantiateAt& at,
                          Transform* parent = nullptr);
  // Reads as destroyed at once; torn down at the end of the frame (or after `delay` seconds).
  void Destroy(Object* object, float delay = 0.0f);
  // Wakes an object tree now (Awake, OnEnable where active), and any sleeping descendants.
  void Wake(GameObject* root);
  void WakePending();

  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  GameObject* FindGameObject(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Every component of the World grouped by its class (by Component::ClassIndex), each group in
  // the order FindObjectsOfType meets them, so a cached finder reads the groups of its type
  // instead of walking the scene.
  struct ComponentClass {
    std::vector<Component*> members;  // destroyed ones too, until their memory goes
    std::uint64_t version = 1;        // bumped whenever members changes
  };
  const std::vector<ComponentClass>& ComponentClasses() const { return classes_; }
  // Whether FindObjectsOfType meets a before b.
  static bool InFindOrder(const Component* a, const Component* b);
  // Tells Worlds apart, so a finder never reads the groups of one that has gone.
  std::uint64_t Serial() const { return serial_; }

  SceneManager& Scenes() { return *scenes_; }
  RoutineScheduler& Routines() { return routines_; }

  // --- systems ------------------------------------------------------------------------------
  template <typename T>
  T& GetSystem();  // created on first use, in the order of first use
  template <typename T>
  T* FindSystem() const;
  template <typename T>
  void SetSystem(std::unique_ptr<T> system);  // a backend-specific implementation

  // --- application --------------------------------------------------------------------------
  // The app went to the background (true) or came back; every active behaviour is told.
  void SetApplicationPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Counts every change to which components exist and how objects hang together (a component
  // added or gone, an object freed, a parent changed), so a lookup along the hierarchy can be
  // kept until the next change. Never repeats, across Worlds too.
  static std::uint64_t StructureVersion() { return structureVersion_; }
  // Counts only the changes to which components exist, for lookups over every object (which
  // a new parent does not change).
  static std::uint64_t PopulationVersion() { return populationVersion_; }
  static void NoteStructureChange() { ++structureVersion_; }
  static void NotePopulationChange() {
    ++structureVersion_;
    ++populationVersion_;
  }

  // Engine internals used by GameObject and Behaviour.
  template <typename T>
  void RegisterBehaviour(T* behaviour) {
    behaviours_.push_back(behaviour);
    // A behaviour joins only the walks of the hooks its class overrides.
    constexpr OverriddenHooks hooks = HooksOf<T>();
    if (hooks.fixedUpdate) fixedUpdaters_.push_back(behaviour);
    if (hooks.update) updaters_.push_back(behaviour);
    if (hooks.lateUpdate) lateUpdaters_.push_back(behaviour);
  }
  void RegisterComponent(Component* component);
  void OnComponentAdded(Component* component);
  void ActivateTree(GameObject* root);    // ActiveInHierarchy became true
  void DeactivateTree(GameObject* root);  // ActiveInHierarchy became false
  void EnableComponent(Component* component);
  void DisableComponent(Component* component);
  // Teardown now (OnDisable, OnDestroy); memory is freed at the end of the frame.
  void TearDown(GameObject* root);
  void TearDownComponent(Component* component);
  void RetireScene(std::unique_ptr<Scene> scene);

 private:
  struct OverriddenHooks {
    bool fixedUpdate = true, update = true, lateUpdate = true;
  };
  // A hook T leaves as Behaviour has it names Behaviour's member, which this friend of Behaviour
  // may name; one declared further down names that class's member, or is out of reach when it
  // is not public: either way it is overridden.
  template <typename T>
  static constexpr OverriddenHooks HooksOf() {
    using Inherited = void (Behaviour::*)();
    OverriddenHooks hooks;
    if constexpr (requires { &T::FixedUpdate; }) hooks.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Inherited>;
    if constexpr (requires { &T::Update; }) hooks.update = !std::is_same_v<decltype(&T::Update), Inherited>;
    if constexpr (requires { &T::LateUpdate; }) hooks.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Inherited>;
    return hooks;
  }
  void RunStarts();
  void RunHook(std::vector<Behaviour*>& behaviours, void (Behaviour::*hook)());
  void ProcessDestroys();
  void FreeTorn();
  void MarkTreeDestroyed(GameObject* root);
  static void MarkComponentDestroyed(Component* component);
  WorldSystem* FindSystemByType(std::type_index type) const;

  WorldConfig config_;
  double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double timeScale_ = 1, accumulator_ = 0;
  std::int64_t frame_ = 0, fixedSteps_ = 0;
  bool inFixedStep_ = false;
  bool quitRequested_ = false;
  std::chrono::steady_clock::time_point startWall_, lastWall_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t nextOrder_ = 1;
  std::vector<ComponentClass> classes_;
  std::vector<std::uint32_t> classesToPrune_;  // reused by FreeTorn
  std::vector<std::unique_ptr<Component>> freedComponents_;  // reused by FreeTorn
  std::uint64_t serial_ = nextSerial_++;
  std::vector<Behaviour*> behaviours_;
  // Those of behaviours_ whose class overrides the hook, in the same order.
  std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Ref<GameObject>> pendingWake_;
  std::vector<Behaviour*> pendingStart_;
  struct DelayedDestroy {
    std::shared_ptr<ObjectLife> life;  // life->object is null once the memory is gone
    double due;
  };
  std::vector<DelayedDestroy> destroys_;
  bool anyTorn_ = false;

  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<Scene>> retiredScenes_;
  RoutineScheduler routines_;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
  std::uint64_t systemsGeneration_ = 1;  // bumped whenever a system is replaced or goes

  static World* current_;
  static inline std::uint64_t nextSerial_ = 1;
  static inline std::uint64_t structureVersion_ = 1;
  static inline std::uint64_t populationVersion_ = 1;
};

// Where an instantiated prefab goes.
struct InstantiateAt {
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
};

// Game code reaches input and time through here many times a frame: the system found last is
// kept for this World until a system is replaced or the systems go.
template <typename T>
T& World::GetSystem() {
  static struct {
    std::uint64_t world = 0, generation = 0;
    T* system = nullptr;
  } kept;
  if (kept.world == serial_ && kept.generation == systemsGeneration_) return *kept.system;
  T* found = FindSystem<T>();
  if (!found) {
    auto system = std::make_unique<T>();
    found = system.get();
    systems_.emplace_back(std::type_index(typeid(T)), std::move(system));
  }
  kept = {serial_, systemsGeneration_, found};
  return *found;
}

template <typename T>
T* World::FindSystem() const {
  return static_cast<T*>(FindSystemByType(std::type_index(typeid(T))));
}

template <typename T>
void World::SetSystem(std::unique_ptr<T> system) {
  ++systemsGeneration_;
  for (auto& [type, existing] : systems_) {
    if (type == std::type_index(typeid(T))) {
      existing = std::move(system);
      return;
    }
  }
  systems_.emplace_back(std::type_index(typeid(T)), std::move(system));
}

}  // namespace engine
