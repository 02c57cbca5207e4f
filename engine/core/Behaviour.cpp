/*
 * Switches a component on and off and passes its routines to the current World's scheduler, which
 * starts and stops them with this behaviour as their owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateVersion.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  StateVersion::NoteChange();
  GameObject* object = GetGameObject();
  // On an object that is asleep, inactive or destroyed only the flag and the state version change;
  // the World isn't asked to enable or disable anything.
  if (!object || !object->IsAwake() || !object->ActiveInHierarchy() || IsDestroyed()) return;
  if (enabled) {
    World::Current().EnableComponent(this);
  } else {
    World::Current().DisableComponent(this);
  }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // An invalid routine gives an empty handle without a warning.
  if (!routine.IsValid()) return {};
  GameObject* object = GetGameObject();
  if (IsDestroyed() || !object->ActiveInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive",
                 object->GetName());
    return {};
  }
  return World::Current().Routines().Start(this, routine.Release());
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
  if (coroutine) World::Current().Routines().Stop(coroutine.id);
}

void Behaviour::StopAllCoroutines() { World::Current().Routines().StopOwnedBy(this); }

}  // namespace engine
