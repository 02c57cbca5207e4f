/*
 * Turns a name, a mesh and a colour or pattern into scenery objects. The functions build on each
 * other: Group makes a placed empty object, Solid adds a renderer and a material to one, and
 * SurfaceQuad makes a Solid from a flat quad and gives it a pattern texture. UpgradeEffect hangs a
 * feedback with a scale punch, confetti and a sound under an existing object.
 */
#include "content/kitchen/KitchenSolid.h"

#include "content/kitchen/KitchenPatterns.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace content::kitchen {

engine::GameObject* Group(const std::string& name, engine::Transform* parent, engine::Vector3 position) {
  engine::GameObject* group = engine::World::Current().CreateGameObject(name, parent);
  group->GetTransform()->SetLocalPosition(position);
  return group;
}

// A solid gets a material of its own even when its mesh is shared, so changing the colour or
// texture of one leaves the others as they are.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          engine::Vector3 position, engine::Color color, engine::Vector3 degrees, float shine) {
  engine::GameObject* object = Group(name, parent, position);
  if (degrees != engine::Vector3(0.0f)) object->GetTransform()->SetLocalRotation(engine::Euler(degrees));
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  auto material = std::make_shared<engine::Material>(name, color);
  material->SetSmoothness(shine);
  renderer->SetSharedMaterial(std::move(material));
  return object;
}

engine::GameObject* SurfaceQuad(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector3 position, engine::Vector3 degrees, const Surface& surface,
                                float shine) {
  // Works on a copy, because the aspect comes from this quad's size and the caller's surface is
  // const and may be used for other quads.
  Surface shaped = surface;
  // Height over width: a quad of 4.26 by 3.06 gives about 0.72. The width must not be zero.
  shaped.aspect = size.y / size.x;
  std::shared_ptr<engine::Texture> texture = PatternTexture(shaped);
  // A texture brings its own colours, so the material under it stays white; without one the
  // surface's first colour is used.
  engine::GameObject* object = Solid(name, parent, engine::Mesh::Quad(size.x, size.y), position,
                                     texture ? engine::Color::White() : surface.a, degrees, shine);
  if (texture) object->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->SetMainTexture(std::move(texture));
  return object;
}

engine::Feedback* UpgradeEffect(engine::GameObject& object, engine::Vector3 burstAt) {
  engine::GameObject* holder = Group(object.GetName() + "_FB", object.GetTransform(), burstAt);
  auto* feedback = holder->AddComponent<engine::Feedback>();
  // The punch scales the object, not the holder. The holder is its child, so `burstAt` is measured
  // in the object's space.
  feedback->AddPart<engine::ScalePunchPart>(object.GetTransform(), engine::Vector3(0.14f), 0.45f);
  // Seen from across the room, so bigger pieces than the box's own confetti.
  engine::ConfettiSettings confetti;
  confetti.count = 40;
  confetti.minSize = 0.09f;
  confetti.maxSize = 0.16f;
  feedback->AddPart<engine::ConfettiPart>(confetti);
  feedback->AddPart<engine::SoundPart>("chime", 0.8f, 0.95f, 1.1f);
  return feedback;
}

}  // namespace content::kitchen
