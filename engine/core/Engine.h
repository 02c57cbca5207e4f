#pragma once
// What game code includes to be a component: objects, behaviours, routines, events, time,
// scenes, logging and random numbers, plus the usual free functions on the current World.
#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

inline void Destroy(Object* object, float delay = 0.0f) { World::Current().Destroy(object, delay); }
inline GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
  return World::Current().Instantiate(prefab, parent);
}
inline GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
  return World::Current().Instantiate(prefab, InstantiateAt{position, rotation}, parent);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
inline void DontDestroyOnLoad(GameObject* object) { World::Current().Scenes().DontDestroyOnLoad(object); }

}  // namespace engine
