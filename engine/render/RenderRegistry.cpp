/*
 * Keeps the lists of cameras, renderers and lights that the backend draws from. Renderers and
 * lights go through Insert and Erase, which rely on a slot number stored in the component; cameras
 * are searched by pointer instead, and removal keeps their order. Cameras() sorts a fresh copy, so
 * the enable order in cameras_ survives.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

// Each registered component keeps its slot in its list, so leaving is a swap with the last.
template <typename T>
void RenderRegistry::Insert(std::vector<T*>& list, T* item) {
  // The slot may be -1 or out of date, so only finding the same pointer there proves membership; a
  // second Insert changes nothing.
  if (item->registrySlot_ < list.size() && list[item->registrySlot_] == item) return;
  item->registrySlot_ = list.size();
  list.push_back(item);
}

template <typename T>
void RenderRegistry::Erase(std::vector<T*>& list, T* item) {
  const std::size_t slot = item->registrySlot_;
  if (slot >= list.size() || list[slot] != item) return;
  // Removing B from {A, B, C, D} gives {A, D, C}, with D now recording slot 1. If the item is
  // itself the last, the next line rewrites its old slot, so the reset to -1 must come at the end.
  list[slot] = list.back();
  list[slot]->registrySlot_ = slot;
  list.pop_back();
  item->registrySlot_ = static_cast<std::size_t>(-1);
}


RenderRegistry& RenderRegistry::Get() { return World::Current().GetSystem<RenderRegistry>(); }

std::vector<Camera*> RenderRegistry::Cameras() const {
  std::vector<Camera*> sorted = cameras_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
  return sorted;
}

void RenderRegistry::Add(Camera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderRegistry::Remove(Camera* camera) { std::erase(cameras_, camera); }
void RenderRegistry::Add(MeshRenderer* renderer) { Insert(meshRenderers_, renderer); }
void RenderRegistry::Remove(MeshRenderer* renderer) { Erase(meshRenderers_, renderer); }
void RenderRegistry::Add(SpriteRenderer* renderer) { Insert(spriteRenderers_, renderer); }
void RenderRegistry::Remove(SpriteRenderer* renderer) { Erase(spriteRenderers_, renderer); }
void RenderRegistry::Add(Light* light) { Insert(lights_, light); }
void RenderRegistry::Remove(Light* light) { Erase(lights_, light); }

}  // namespace engine
