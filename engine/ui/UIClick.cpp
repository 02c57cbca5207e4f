/*
 * Looks up a UI object by name, works out the centre of its screen rectangle and sends a simulated
 * tap there.
 */
#include "engine/ui/UIClick.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UIClick::Tap(std::string_view objectName, World& world) {
  GameObject* object = world.FindGameObject(objectName);
  if (!object || !object->GetComponent<RectTransform>()) {
    Log::Warning("UIClick: no active UI object named '{}'", objectName);
    return false;
  }
  const Rect rect = FrameOf(object).ScreenRect();
  InputSimulator(world).Tap({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
  // True means the tap was sent, not that the named widget received it.
  return true;
}

}  // namespace engine
