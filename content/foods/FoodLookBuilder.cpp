#include "content/foods/FoodLookBuilder.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <map>
#include <memory>
#include <tuple>

namespace content {
namespace {

using engine::Color;
using engine::Vector3;
using Shape = LookBuilder::Shape;

// A slice of a cylinder of radius 0.5 and height 1 between two cuts through its axis, `sweep`
// radians wide and centred on +x: half a disc, or a cake's wedge with its tip on the axis.
std::shared_ptr<engine::Mesh> Sector(float sweep, int segments) {
  std::vector<Vector3> vertices, normals;
  std::vector<std::uint32_t> indices;
  auto add = [&](Vector3 at, Vector3 normal) {
    vertices.push_back(at);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  };
  auto rim = [&](int i, float y) {
    const float a = -sweep * 0.5f + sweep * static_cast<float>(i) / static_cast<float>(segments);
    return Vector3{0.5f * std::cos(a), y, 0.5f * std::sin(a)};
  };
  for (const float y : {-0.5f, 0.5f}) {  // the caps
    const Vector3 up{0.0f, y > 0 ? 1.0f : -1.0f, 0.0f};
    const std::uint32_t centre = add({0.0f, y, 0.0f}, up);
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t a = add(rim(i, y), up), b = add(rim(i + 1, y), up);
      if (y > 0) indices.insert(indices.end(), {centre, b, a});
      else indices.insert(indices.end(), {centre, a, b});
    }
  }
  for (int i = 0; i < segments; ++i) {  // the round side, outward
    const Vector3 b0 = rim(i, -0.5f), b1 = rim(i + 1, -0.5f), t0 = rim(i, 0.5f), t1 = rim(i + 1, 0.5f);
    const Vector3 n0 = glm::normalize(Vector3{b0.x, 0.0f, b0.z}), n1 = glm::normalize(Vector3{b1.x, 0.0f, b1.z});
    const std::uint32_t ib0 = add(b0, n0), it0 = add(t0, n0), ib1 = add(b1, n1), it1 = add(t1, n1);
    indices.insert(indices.end(), {ib0, it0, ib1, ib1, it0, it1});
  }
  for (const bool start : {true, false}) {  // the two cut faces
    const Vector3 b = rim(start ? 0 : segments, -0.5f), t = rim(start ? 0 : segments, 0.5f);
    const Vector3 n = start ? Vector3{b.z * 2.0f, 0.0f, -b.x * 2.0f} : Vector3{-b.z * 2.0f, 0.0f, b.x * 2.0f};
    const std::uint32_t cb = add({0.0f, -0.5f, 0.0f}, n), ct = add({0.0f, 0.5f, 0.0f}, n), ib = add(b, n), it = add(t, n);
    if (start) indices.insert(indices.end(), {cb, ct, ib, ib, ct, it});
    else indices.insert(indices.end(), {cb, ib, ct, ib, it, ct});
  }
  auto mesh = std::make_shared<engine::Mesh>("Sector");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetIndices(std::move(indices));
  return mesh;
}

// Unit shapes, scaled per part: a sphere, cylinder, rounded box and triangle plate of size 1, a
// rounded rod 1 wide and 1 long along y, a cone of base 1 and height 1, a ring 1 across, half a
// disc 1 across (its flat side on the z axis, the round side towards +x) and a 60 degree wedge.
const std::shared_ptr<engine::Mesh>& UnitMesh(Shape shape) {
  static const std::map<Shape, std::shared_ptr<engine::Mesh>> meshes = {
      {Shape::Sphere, engine::Mesh::Sphere(0.5f, 16)},
      {Shape::Cylinder, engine::Mesh::Cylinder(0.5f, 1.0f, 20)},
      {Shape::RoundedBox, engine::Mesh::RoundedBox({1, 1, 1}, 0.2f, 3)},
      {Shape::Capsule, engine::Mesh::Capsule(0.5f, 1.0f, 14)},
      {Shape::Cone, engine::Mesh::Cone(0.5f, 1.0f, 16)},
      {Shape::Triangle, engine::Mesh::Cylinder(0.5f, 1.0f, 3)},
      {Shape::Torus, engine::Mesh::Torus(0.5f / 1.3f, 0.15f / 1.3f, 24, 10)},
      {Shape::HalfDisc, Sector(engine::Mathf::PI, 16)},
      {Shape::Wedge, Sector(engine::Mathf::PI / 3.0f, 6)},
  };
  return meshes.at(shape);
}

// Materials are shared per colour and style, so a tray of copies costs one material per colour.
std::shared_ptr<engine::Material> MaterialFor(Color color, FoodLookStyle style) {
  static std::map<std::tuple<float, float, float, float, int>, std::shared_ptr<engine::Material>> cache;
  const auto key = std::make_tuple(color.r, color.g, color.b, color.a, static_cast<int>(style));
  auto& slot = cache[key];
  if (!slot) {
    slot = std::make_shared<engine::Material>("food", color);
    slot->SetSmoothness(0.35f);
    if (style == FoodLookStyle::Ghost) {
      // Keeps the food's own colours, a little paler and lit from within, so the preview reads as
      // "this food, not yet here" on the cream floor and in the walls' shadow alike.
      const Color& c = color;
      slot->SetColor(Color{0.25f + c.r * 0.75f, 0.25f + c.g * 0.75f, 0.25f + c.b * 0.75f, 0.68f});
      slot->SetEmission(Color{0.22f, 0.22f, 0.2f, 1.0f});
      slot->SetTransparent(true);
    }
  }
  return slot;
}

}  // namespace

void LookBuilder::Part(Shape shape, Vector3 at, Vector3 scale, Color color, Vector3 euler) {
  engine::World& world = engine::World::Current();
  engine::GameObject* part = world.CreateGameObject("Part", parent_.GetTransform());
  part->SetLayer(parent_.GetLayer());
  engine::Transform* t = part->GetTransform();
  t->SetLocalPosition(at);
  t->SetLocalEulerAngles(euler);
  t->SetLocalScale(scale);
  auto* renderer = part->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(UnitMesh(shape));
  renderer->SetSharedMaterial(MaterialFor(color, style_));
  renderer->SetCastShadows(style_ == FoodLookStyle::Solid);
}

void LookBuilder::RodZ(Vector3 at, float diameter, float length, Color color, float yaw) {
  Part(Shape::Capsule, at, {diameter, length, diameter}, color, {90, yaw, 0});
}

void LookBuilder::RodX(Vector3 at, float diameter, float length, Color color) {
  Part(Shape::Capsule, at, {diameter, length, diameter}, color, {0, 0, 90});
}

void LookBuilder::Disc(float y, float width, float depth, float h, Color color, float x, float z) {
  Part(Shape::Cylinder, {x, y + h * 0.5f, z}, {width, h, depth}, color);
}

void LookBuilder::Heart(float y, float w, float h, Color color) {
  const float r = w * 0.28f;
  Part(Shape::Cylinder, {-w * 0.22f, y + h * 0.5f, w * 0.16f}, {r * 2, h, r * 2}, color);
  Part(Shape::Cylinder, {w * 0.22f, y + h * 0.5f, w * 0.16f}, {r * 2, h, r * 2}, color);
  Part(Shape::RoundedBox, {0, y + h * 0.5f, -w * 0.06f}, {w * 0.56f, h, w * 0.56f}, color, {0, 45, 0});
}

void LookBuilder::EggBody(float w, float length, float h, Color color) {
  Part(Shape::Sphere, {0, h * 0.5f, length * 0.14f}, {w, h, length * 0.72f}, color);
  Part(Shape::Sphere, {0, h * 0.45f, -length * 0.2f}, {w * 0.6f, h * 0.9f, length * 0.6f}, color);
}

void LookBuilder::Beads(Vector3 from, Vector3 to, int count, float d, Color color, float flat) {
  for (int i = 0; i < count; ++i) {
    const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
    Part(Shape::Sphere, engine::Lerp(from, to, t), {d, d * flat, d}, color);
  }
}

void LookBuilder::Dots(float y, float spread, float d, Color color, int count) {
  for (int i = 0; i < count; ++i) {
    const float a = 2.4f * static_cast<float>(i);
    const float r = spread * (0.35f + 0.6f * static_cast<float>(i % 3) / 2.0f);
    Part(Shape::Sphere, {r * std::cos(a), y, r * std::sin(a)}, {d, d * 0.6f, d}, color);
  }
}

}  // namespace content
