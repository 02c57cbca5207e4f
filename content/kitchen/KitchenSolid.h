#pragma once
// The building blocks of the kitchen scenery: named groups, coloured solids, patterned surfaces
// and the effect of an object an upgrade brings in.
#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>

namespace engine {
class Feedback;
class Mesh;
}  // namespace engine

namespace content::kitchen {

struct Surface;

engine::GameObject* Group(const std::string& name, engine::Transform* parent, engine::Vector3 position = {});
// A solid of one colour at `position` in its parent, turned by `degrees`; `shine` is the
// material's smoothness (glazed tiles and marble shine, wood and cloth do not).
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          engine::Vector3 position, engine::Color color, engine::Vector3 degrees = {},
                          float shine = 0.2f);
// A flat surface that faces -z of its parent until turned by `degrees`, showing the surface's
// colour or pattern.
engine::GameObject* SurfaceQuad(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector3 position, engine::Vector3 degrees, const Surface& surface,
                                float shine = 0.2f);
// The effect of a kitchen object an upgrade brought in: it swells, confetti flies from `burstAt`
// (in the object's own space) and a chime plays.
engine::Feedback* UpgradeEffect(engine::GameObject& object, engine::Vector3 burstAt = {});

}  // namespace content::kitchen
