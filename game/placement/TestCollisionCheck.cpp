/*
 * Narrows trigger contacts to objects on the PlacementPoint layer, then disables the touched
 * object's mesh renderer on entry and enables it again on exit.
 */
#include "game/placement/TestCollisionCheck.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/placement/TagsAndLayers.h"

namespace game {

void TestCollisionCheck::SetRendererOn(engine::Collider& other, bool on) {
  // An object without a mesh renderer is left as it is; its contact is still logged.
  if (engine::MeshRenderer* renderer = other.GetGameObject()->GetComponent<engine::MeshRenderer>()) {
    renderer->SetEnabled(on);
  }
}

void TestCollisionCheck::OnTriggerEnter(engine::Collider& other) {
  if (other.GetGameObject()->GetLayer() != TagsAndLayers::Layer(TagsAndLayers::PlacementPoint)) return;
  SetRendererOn(other, false);
  engine::Log::Debug("Touching");
}

void TestCollisionCheck::OnTriggerExit(engine::Collider& other) {
  if (other.GetGameObject()->GetLayer() != TagsAndLayers::Layer(TagsAndLayers::PlacementPoint)) return;
  SetRendererOn(other, true);
  engine::Log::Debug("Not Touching");
}

}  // namespace game
