/*
 * Queues scene loads and unloads and carries them out on a later frame, while LoadScene does its
 * work at once. Both routes end in Load, which builds the objects, wakes them and then raises
 * sceneLoaded. Unload tears the objects down and hands the scene to the world instead of freeing
 * it. The scene being built, or else the active one, receives new objects, so the order in which
 * these pointers change matters.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// Scans all of the world's objects and returns a separate list, so callers can wake or tear down
// objects without disturbing their own loop.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : World::Current().Objects()) {
    if (!object->IsDestroyed() && object->GetScene() == this && !object->GetTransform()->GetParent()) {
      roots.push_back(object.get());
    }
  }
  return roots;
}

// The persistent scene is kept out of loaded_, so single-mode loads do not unload it and lookups
// by name or index do not find it. Its handle 0 stays unique because nextHandle_ starts at 1.
SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, 0)) {}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneBuildEntry> entries) { buildList_ = std::move(entries); }

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({operation, buildIndex, mode, false, world_.FrameCount()});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  // An unknown name becomes -1, which the index overload turns into null.
  return LoadSceneAsync(BuildIndexOf(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  if (!GetSceneByBuildIndex(buildIndex)) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({operation, buildIndex, LoadSceneMode::Additive, true, world_.FrameCount()});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  return scene ? UnloadSceneAsync(scene->BuildIndex()) : nullptr;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) return false;
  Load(buildIndex, mode);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& scene : loaded_) {
    if (scene->GetName() == name) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  // Additive loads can bring in the same build index more than once; the copy loaded first is the
  // one found, and so the one unloaded.
  for (const auto& scene : loaded_) {
    if (scene->BuildIndex() == buildIndex) return scene.get();
  }
  return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->GetTransform()->GetRoot()->GetGameObject();
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* current = stack.back();
    stack.pop_back();
    current->scene_ = persistent_.get();
    for (Transform* child : current->GetTransform()->Children()) stack.push_back(child->GetGameObject());
  }
}

Scene* SceneManager::SceneForNewObjects() {
  if (building_) return building_;
  if (active_) return active_;
  if (!untitled_) untitled_ = std::make_unique<Scene>("Untitled", -1, nextHandle_++);
  return untitled_.get();
}

void SceneManager::ProcessPending() {
  const std::int64_t frame = world_.FrameCount();
  // Operations requested while these run (from Awake, or from a completion callback) wait for
  // the next frame.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    // An operation requested in frame 7 is left alone during frame 7 and runs in frame 8 at the
    // earliest.
    if (p.requestedFrame >= frame) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (Pending& p : due) {
    if (p.unload) {
      // Looked up again because an earlier operation in this batch may already have unloaded the
      // scene. The operation still completes in that case.
      if (Scene* scene = GetSceneByBuildIndex(p.buildIndex)) Unload(scene);
    } else {
      Load(p.buildIndex, p.mode);
    }
    p.operation->Complete();
  }
}

void SceneManager::Load(int buildIndex, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    while (!loaded_.empty()) Unload(loaded_.back().get());
    // The untitled scene is not in loaded_, so its objects need their own tear-down; the scene
    // itself is kept for reuse.
    if (untitled_) {
      for (GameObject* root : untitled_->GetRootGameObjects()) world_.TearDown(root);
    }
  }
  const SceneBuildEntry& entry = buildList_[buildIndex];
  loaded_.push_back(std::make_unique<Scene>(entry.name, buildIndex, nextHandle_++));
  Scene* scene = loaded_.back().get();
  // Set before building, so code run by the build function or by Awake already sees the new active
  // scene. An additive load takes over only when there is none.
  if (mode == LoadSceneMode::Single || !active_) active_ = scene;
  building_ = scene;
  if (entry.build) entry.build(*scene);
  // Cleared before waking: from here SceneForNewObjects returns the active scene, which after an
  // additive load may be a different one.
  building_ = nullptr;
  for (GameObject* root : scene->GetRootGameObjects()) world_.Wake(root);
  // Awake code can call LoadScene and unload this scene on the spot; the event is then skipped.
  // The pointer is still readable because Unload retires the scene rather than deleting it.
  if (scene->IsLoaded()) sceneLoaded.Invoke(*scene);
}

void SceneManager::Unload(Scene* scene) {
  for (GameObject* root : scene->GetRootGameObjects()) world_.TearDown(root);
  scene->loaded_ = false;
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
  // Ownership is taken out before the erase, which would otherwise destroy the scene while its
  // objects still point at it.
  std::unique_ptr<Scene> retired = std::move(*it);
  loaded_.erase(it);
  // The longest-loaded remaining scene takes over. During a single-mode load this ends at null
  // until Load sets the new scene.
  if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
  // Torn-down objects keep pointing at their scene until they are freed at the end of the frame.
  world_.RetireScene(std::move(retired));
}

}  // namespace engine
