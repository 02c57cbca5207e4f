#pragma once
// A loaded scene: a name, its build index and the objects it holds.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, int handle)
      : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

  const std::string& GetName() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class SceneManager;
  std::string name_;
  int buildIndex_;
  int handle_;
  bool loaded_ = true;
};

}  // namespace engine
