/*
 * Creates a named root in the current World, then lets the stored factory fill it.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {

GameObject* Prefab::Build() const {
  ENGINE_ASSERT(IsValid(), "instantiating an empty prefab");
  GameObject* root = World::Current().CreateGameObject(name_);
  build_(*root);
  return root;
}

}  // namespace engine
