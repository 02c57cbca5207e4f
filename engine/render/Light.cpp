/*
 * Keeps the light in the render registry while it is enabled and takes its direction from the
 * transform.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Light::OnEnable() { RenderRegistry::Get().Add(this); }
void Light::OnDisable() { RenderRegistry::Get().Remove(this); }

Vector3 Light::Direction() const { return GetTransform()->Forward(); }

}  // namespace engine
