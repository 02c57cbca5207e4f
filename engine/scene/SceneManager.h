#pragma once
// The build list of scenes and the loaded scenes. Scenes are built by functions registered in the
// build list; loads and unloads are asynchronous and complete at the start of a later frame.
// A single-mode load tears down every object that is not marked to survive loads.
#include "engine/event/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

struct SceneBuildEntry {
  std::string name;
  std::function<void(Scene&)> build;  // creates the scene's objects
};

class SceneManager {
 public:
  // Raised for every scene loaded, once its objects are built and awake (Awake and OnEnable have
  // run) and before they start or the load reports: the moment to adjust what a scene brought
  // before a frame of it is seen or heard.
  static inline Event<Scene&> sceneLoaded;

  explicit SceneManager(World& world);
  ~SceneManager();

  void SetBuildList(std::vector<SceneBuildEntry> entries);
  int SceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  int BuildIndexOf(std::string_view name) const;  // -1 when absent

  // Null for an index or name that is not in the build list.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null when no loaded scene has that index or name.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  // Loads at once (the first scene of the process). False for an unknown index.
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  Scene* GetActiveScene() const { return active_; }
  void SetActiveScene(Scene* scene) { active_ = scene; }
  Scene* GetSceneByName(std::string_view name) const;
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  int SceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene* GetSceneAt(int index) const { return loaded_.at(index).get(); }
  // Objects in this scene survive single-mode loads.
  Scene* PersistentScene() const { return persistent_.get(); }
  // Moves the object's whole tree (from its root) into the persistent scene.
  void DontDestroyOnLoad(GameObject* object);
  std::size_t PendingOperations() const { return pending_.size(); }

  // Where a newly created object goes: the scene being built, else the active scene.
  Scene* SceneForNewObjects();
  // Called by the World at the start of each frame.
  void ProcessPending();

 private:
  struct Pending {
    std::shared_ptr<AsyncOperation> operation;
    int buildIndex;
    LoadSceneMode mode;
    bool unload;
    std::int64_t requestedFrame;
  };
  void Load(int buildIndex, LoadSceneMode mode);
  void Unload(Scene* scene);

  World& world_;
  std::vector<SceneBuildEntry> buildList_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> untitled_;  // objects made before any scene was loaded
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Pending> pending_;
  int nextHandle_ = 1;
};

}  // namespace engine
