#include "content/foods/FoodLook.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <map>
#include <memory>

namespace content {
namespace {

using engine::Color;
using engine::Vector3;

enum class Shape { Sphere, Cylinder, RoundedBox, Capsule, Cone, Triangle, Torus };

// Unit shapes, scaled per part: a sphere, cylinder, rounded box and triangle plate of size 1, a
// rounded rod 1 wide and 1 long along y, a cone of base 1 and height 1, a ring 1 across.
const std::shared_ptr<engine::Mesh>& UnitMesh(Shape shape) {
  static const std::map<Shape, std::shared_ptr<engine::Mesh>> meshes = {
      {Shape::Sphere, engine::Mesh::Sphere(0.5f, 16)},
      {Shape::Cylinder, engine::Mesh::Cylinder(0.5f, 1.0f, 20)},
      {Shape::RoundedBox, engine::Mesh::RoundedBox({1, 1, 1}, 0.2f, 3)},
      {Shape::Capsule, engine::Mesh::Capsule(0.5f, 1.0f, 14)},
      {Shape::Cone, engine::Mesh::Cone(0.5f, 1.0f, 16)},
      {Shape::Triangle, engine::Mesh::Cylinder(0.5f, 1.0f, 3)},
      {Shape::Torus, engine::Mesh::Torus(0.5f / 1.3f, 0.15f / 1.3f, 24, 10)},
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

class LookBuilder {
 public:
  LookBuilder(engine::GameObject& parent, const FoodLook& look, FoodLookStyle style)
      : parent_(parent), look_(look), style_(style), s(look.size), c0(look.colors[0]),
        c1(look.colors[1]), c2(look.colors[2]) {}

  // A part centred at `at`, `scale` world units across, turned by `euler` degrees.
  void Part(Shape shape, Vector3 at, Vector3 scale, Color color, Vector3 euler = {0, 0, 0}) {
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
  // A capsule lying along z, `length` end to end.
  void RodZ(Vector3 at, float diameter, float length, Color color, float yaw = 0) {
    Part(Shape::Capsule, at, {diameter, length, diameter}, color, {90, yaw, 0});
  }
  void RodX(Vector3 at, float diameter, float length, Color color) {
    Part(Shape::Capsule, at, {diameter, length, diameter}, color, {0, 0, 90});
  }
  // A disc of height h whose underside is at y.
  void Disc(float y, float width, float depth, float h, Color color, float x = 0, float z = 0) {
    Part(Shape::Cylinder, {x, y + h * 0.5f, z}, {width, h, depth}, color);
  }
  void Heart(float y, float w, float h, Color color) {
    const float r = w * 0.3f;
    Part(Shape::Cylinder, {-w * 0.2f, y + h * 0.5f, w * 0.12f}, {r * 2, h, r * 2}, color);
    Part(Shape::Cylinder, {w * 0.2f, y + h * 0.5f, w * 0.12f}, {r * 2, h, r * 2}, color);
    Part(Shape::RoundedBox, {0, y + h * 0.5f, -w * 0.08f}, {w * 0.5f, h, w * 0.5f}, color, {0, 45, 0});
  }
  void Dots(float y, float spread, float d, Color color, int count) {
    for (int i = 0; i < count; ++i) {
      const float a = 2.4f * static_cast<float>(i);
      const float r = spread * (0.35f + 0.6f * static_cast<float>(i % 3) / 2.0f);
      Part(Shape::Sphere, {r * std::cos(a), y, r * std::sin(a)}, {d, d * 0.6f, d}, color);
    }
  }

  engine::GameObject& parent_;
  const FoodLook& look_;
  FoodLookStyle style_;
  const Vector3 s;
  const Color c0, c1, c2;
};

using KindBuilder = std::function<void(LookBuilder&)>;

const std::map<std::string, KindBuilder, std::less<>>& Kinds() {
  static const std::map<std::string, KindBuilder, std::less<>> kinds = {
      {"fruit", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.48f, 0}, b.s * 0.95f, b.c0);
         b.Part(Shape::Cylinder, {0, b.s.y * 0.98f, 0}, {0.03f, 0.1f, 0.03f}, b.c1, {0, 0, 12});
         b.Part(Shape::Sphere, {0.06f, b.s.y * 0.98f, 0}, {0.12f, 0.025f, 0.06f}, b.c2, {0, 0, -20});
       }},
      {"strawberry", [](LookBuilder& b) {
         b.Part(Shape::Cone, {0, b.s.y * 0.42f, 0}, {b.s.x, b.s.y * 0.84f, b.s.z}, b.c0, {180, 0, 0});
         b.Part(Shape::Sphere, {0, b.s.y * 0.78f, 0}, {b.s.x * 0.95f, b.s.y * 0.25f, b.s.z * 0.95f}, b.c0);
         b.Part(Shape::Cone, {0, b.s.y * 0.92f, 0}, {b.s.x * 0.75f, 0.06f, b.s.z * 0.75f}, b.c1);
         b.Dots(b.s.y * 0.55f, b.s.x * 0.38f, 0.025f, b.c2, 6);
       }},
      {"banana", [](LookBuilder& b) {
         const float d = b.s.y * 0.85f, seg = b.s.z * 0.42f;
         // The end pieces turn with the curve (towards +x at both ends), so the fruit bends smoothly.
         b.RodZ({0.06f, d * 0.5f, -seg * 0.75f}, d, seg, b.c0, -28);
         b.RodZ({0, d * 0.5f, 0}, d, seg, b.c0);
         b.RodZ({0.06f, d * 0.5f, seg * 0.75f}, d, seg, b.c0, 28);
         b.Part(Shape::Sphere, {0.12f, d * 0.5f, b.s.z * 0.48f}, {d * 0.4f, d * 0.4f, d * 0.4f}, b.c1);
         b.Part(Shape::Cylinder, {0.12f, d * 0.5f, -b.s.z * 0.47f}, {d * 0.3f, d * 0.3f, d * 0.3f}, b.c2, {90, 0, 0});
       }},
      {"kiwi_half", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y * 0.9f, b.c1);
         b.Disc(b.s.y * 0.9f, b.s.x * 0.88f, b.s.z * 0.88f, b.s.y * 0.1f, b.c0);
         b.Disc(b.s.y * 0.92f, b.s.x * 0.3f, b.s.z * 0.3f, b.s.y * 0.1f, b.c2);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.25f, 0.02f, engine::Color::Hex(0x212121), 8);
       }},
      {"cherries", [](LookBuilder& b) {
         const float d = b.s.x * 0.5f;
         b.Part(Shape::Sphere, {-d * 0.5f, d * 0.5f, 0}, {d, d, d}, b.c0);
         b.Part(Shape::Sphere, {d * 0.55f, d * 0.5f, 0.02f}, {d, d, d}, b.c0);
         b.Part(Shape::Cylinder, {-d * 0.25f, d * 1.2f, 0}, {0.015f, d * 0.9f, 0.015f}, b.c1, {0, 0, -25});
         b.Part(Shape::Cylinder, {d * 0.3f, d * 1.2f, 0}, {0.015f, d * 0.9f, 0.015f}, b.c1, {0, 0, 25});
         b.Part(Shape::Sphere, {-d * 0.65f, d * 0.75f, -d * 0.2f}, {d * 0.25f, d * 0.2f, d * 0.2f}, b.c2);
       }},
      {"cluster", [](LookBuilder& b) {
         const float d = b.s.x * 0.36f;
         int row = 0;
         for (float z = -b.s.z * 0.35f; z <= b.s.z * 0.36f; z += d * 0.85f, ++row) {
           const int n = row == 0 ? 1 : (row < 3 ? 3 : 2);
           for (int i = 0; i < n; ++i) {
             const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * d * 0.9f;
             b.Part(Shape::Sphere, {x, d * 0.5f + (i % 2) * d * 0.3f, z}, {d, d, d}, (row + i) % 4 ? b.c0 : b.c2);
           }
         }
         b.Part(Shape::Cylinder, {0, d * 0.6f, b.s.z * 0.46f}, {0.03f, 0.12f, 0.03f}, b.c1, {90, 0, 0});
       }},
      {"small_sphere", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, 0}, b.s, b.c0);
         b.Part(Shape::Sphere, {b.s.x * 0.18f, b.s.y * 0.72f, -b.s.z * 0.18f}, b.s * 0.25f, b.c2);
         b.Part(Shape::Cylinder, {0, b.s.y * 0.98f, 0}, {0.04f, 0.03f, 0.04f}, b.c1);
       }},
      {"slice", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y, b.c1);
         b.Disc(b.s.y * 0.5f, b.s.x * 0.85f, b.s.z * 0.85f, b.s.y * 0.55f, b.c0);
         b.Disc(b.s.y * 0.6f, b.s.x * 0.45f, b.s.z * 0.45f, b.s.y * 0.5f, b.c2);
       }},
      {"heart_slice", [](LookBuilder& b) {
         b.Heart(0, b.s.x, b.s.y * 0.7f, b.c0);
         b.Disc(b.s.y * 0.6f, b.s.x * 0.3f, b.s.z * 0.3f, b.s.y * 0.4f, b.c1);
       }},
      {"carrot_stick", [](LookBuilder& b) {
         const float d = b.s.x * 0.32f;
         b.RodZ({-b.s.x * 0.22f, d * 0.5f, 0}, d, b.s.z * 0.92f, b.c0);
         b.RodZ({b.s.x * 0.22f, d * 0.5f, 0.03f}, d, b.s.z * 0.85f, b.c2);
         b.Part(Shape::Cone, {0, d * 1.3f, -b.s.z * 0.1f}, {d * 1.2f, d * 0.8f, d * 1.2f}, b.c1);
       }},
      {"broccoli", [](LookBuilder& b) {
         b.Part(Shape::Cylinder, {0, b.s.y * 0.25f, 0}, {b.s.x * 0.3f, b.s.y * 0.5f, b.s.z * 0.3f}, b.c1);
         const float d = b.s.x * 0.5f;
         b.Part(Shape::Sphere, {0, b.s.y - d * 0.45f, 0}, {d, d, d}, b.c0);
         b.Part(Shape::Sphere, {-d * 0.45f, b.s.y - d * 0.65f, 0.03f}, {d * 0.85f, d * 0.85f, d * 0.85f}, b.c2);
         b.Part(Shape::Sphere, {d * 0.45f, b.s.y - d * 0.65f, -0.02f}, {d * 0.85f, d * 0.85f, d * 0.85f}, b.c0);
         b.Part(Shape::Sphere, {0, b.s.y - d * 0.7f, d * 0.45f}, {d * 0.8f, d * 0.8f, d * 0.8f}, b.c2);
       }},
      {"nuts", [](LookBuilder& b) {
         const Vector3 one{b.s.x * 0.45f, b.s.y, b.s.z * 0.3f};
         b.Part(Shape::Sphere, {-b.s.x * 0.2f, b.s.y * 0.5f, 0}, one, b.c0, {0, 30, 0});
         b.Part(Shape::Sphere, {b.s.x * 0.2f, b.s.y * 0.5f, -b.s.z * 0.15f}, one, b.c1, {0, -40, 0});
         b.Part(Shape::Sphere, {0.02f, b.s.y * 0.5f, b.s.z * 0.25f}, one, b.c2, {0, 80, 0});
       }},
      {"cookie", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y * 0.85f, b.c0);
         b.Dots(b.s.y * 0.85f, b.s.x * 0.32f, 0.05f, b.c1, 6);
         b.Disc(b.s.y * 0.8f, b.s.x * 0.25f, b.s.z * 0.25f, b.s.y * 0.15f, b.c2, 0.05f, -0.04f);
       }},
      {"heart_cookie", [](LookBuilder& b) {
         b.Heart(0, b.s.x, b.s.y * 0.75f, b.c0);
         b.Heart(b.s.y * 0.7f, b.s.x * 0.75f, b.s.y * 0.3f, b.c1);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.15f, 0.03f, b.c2, 3);
       }},
      {"macaron", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.2f, 0}, {b.s.x, b.s.y * 0.4f, b.s.z}, b.c0);
         b.Disc(b.s.y * 0.35f, b.s.x * 0.92f, b.s.z * 0.92f, b.s.y * 0.25f, b.c1);
         b.Part(Shape::Sphere, {0, b.s.y * 0.78f, 0}, {b.s.x, b.s.y * 0.45f, b.s.z}, b.c0);
         b.Part(Shape::Sphere, {b.s.x * 0.18f, b.s.y * 0.92f, -b.s.z * 0.15f}, {b.s.x * 0.2f, 0.02f, b.s.z * 0.12f}, b.c2);
       }},
      {"chip", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, 0}, {b.s.x, b.s.y * 0.6f, b.s.z}, b.c0, {0, 0, 8});
         b.Dots(b.s.y * 0.75f, b.s.x * 0.28f, 0.04f, b.c1, 4);
       }},
      {"nacho", [](LookBuilder& b) {
         b.Part(Shape::Triangle, {0, b.s.y * 0.5f, 0}, {b.s.x * 1.1f, b.s.y * 0.8f, b.s.z * 1.1f}, b.c0);
         b.Dots(b.s.y * 0.9f, b.s.x * 0.18f, 0.035f, b.c1, 4);
       }},
      {"donut", [](LookBuilder& b) {
         // Dough ring, a flatter ring of icing on its upper half, sprinkles on the icing.
         b.Part(Shape::Torus, {0, b.s.y * 0.5f, 0}, {b.s.x, b.s.y / 0.23f, b.s.z}, b.c0);
         b.Part(Shape::Torus, {0, b.s.y * 0.72f, 0}, {b.s.x * 0.97f, b.s.y * 0.7f / 0.23f, b.s.z * 0.97f}, b.c1);
         for (int i = 0; i < 8; ++i) {
           const float a = 0.785f * static_cast<float>(i);
           b.Part(Shape::Capsule, {b.s.x * 0.36f * std::cos(a), b.s.y * 1.0f, b.s.z * 0.36f * std::sin(a)},
                  {0.02f, 0.05f, 0.02f}, b.c2, {90, 57.0f * static_cast<float>(i), 0});
         }
       }},
      {"ring", [](LookBuilder& b) {
         b.Part(Shape::Torus, {0, b.s.y * 0.5f, 0}, {b.s.x, b.s.y / 0.23f, b.s.z}, b.c0);
         b.Part(Shape::Torus, {0, b.s.y * 0.6f, 0}, {b.s.x * 0.8f, b.s.y / 0.3f, b.s.z * 0.8f}, b.c2);
       }},
      {"sushi", [](LookBuilder& b) {
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.3f, 0}, {b.s.x * 0.9f, b.s.y * 0.6f, b.s.z * 0.9f}, b.c0);
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.78f, 0}, {b.s.x, b.s.y * 0.35f, b.s.z}, b.c1);
         b.Part(Shape::Cylinder, {0, b.s.y * 0.5f, 0}, {b.s.x * 1.02f, b.s.y * 0.9f, 0.08f}, b.c2);
       }},
      {"maki", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y, b.c0);
         b.Disc(b.s.y * 0.5f, b.s.x * 0.85f, b.s.z * 0.85f, b.s.y * 0.52f, b.c1);
         b.Disc(b.s.y * 0.6f, b.s.x * 0.35f, b.s.z * 0.35f, b.s.y * 0.44f, b.c2);
       }},
      // A rice triangle lying down, tip to +z, puffed up in the middle, the nori over its wide end
      // and a dot of filling on top: the triangle is what reads as a rice ball from above.
      {"onigiri", [](LookBuilder& b) {
         const float h = b.s.y, length = b.s.z, width = b.s.x;
         const float centre = -length / 6.0f;  // the unit triangle's tip is twice as far out as its flat side
         b.Part(Shape::Triangle, {0, h * 0.45f, centre}, {length / 0.75f, h * 0.9f, width / 0.866f}, b.c0, {0, -90, 0});
         b.Part(Shape::Sphere, {0, h * 0.5f, centre}, {width * 0.6f, h, length * 0.6f}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.52f, -length * 0.34f}, {width * 0.42f, h * 1.04f, length * 0.36f}, b.c1);
         b.Part(Shape::Sphere, {0, h * 0.95f, -length * 0.02f}, {0.09f, 0.05f, 0.09f}, b.c2);
       }},
      {"sandwich", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::RoundedBox, {0, h * 0.15f, 0}, {b.s.x * 0.95f, h * 0.3f, b.s.z * 0.95f}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.38f, 0}, {b.s.x, h * 0.14f, b.s.z}, b.c2);
         b.Part(Shape::RoundedBox, {0, h * 0.5f, 0}, {b.s.x * 0.97f, h * 0.12f, b.s.z * 0.97f}, b.c1);
         b.Part(Shape::RoundedBox, {0, h * 0.8f, 0}, {b.s.x * 0.95f, h * 0.36f, b.s.z * 0.95f}, b.c0);
       }},
      {"sub", [](LookBuilder& b) {
         const float d = b.s.x;
         b.Part(Shape::Capsule, {0, b.s.y * 0.22f, 0}, {d, b.s.z, b.s.y * 0.45f}, b.c0, {90, 0, 0});
         b.Part(Shape::Capsule, {0, b.s.y * 0.45f, 0}, {d * 1.02f, b.s.z * 0.96f, b.s.y * 0.12f}, b.c2, {90, 0, 0});
         b.Part(Shape::Capsule, {0, b.s.y * 0.55f, 0}, {d * 0.98f, b.s.z * 0.94f, b.s.y * 0.12f}, b.c1, {90, 0, 0});
         b.Part(Shape::Capsule, {0, b.s.y * 0.78f, 0}, {d * 0.95f, b.s.z * 0.95f, b.s.y * 0.4f}, b.c0, {90, 0, 0});
       }},
      {"bagel", [](LookBuilder& b) {
         b.Part(Shape::Torus, {0, b.s.y * 0.2f, 0}, {b.s.x, b.s.y * 0.4f / 0.23f, b.s.z}, b.c0);
         b.Disc(b.s.y * 0.35f, b.s.x * 0.85f, b.s.z * 0.85f, b.s.y * 0.2f, b.c1);
         b.Disc(b.s.y * 0.42f, b.s.x * 0.5f, b.s.z * 0.5f, b.s.y * 0.15f, b.c2, 0.1f, 0.05f);
         b.Part(Shape::Torus, {0, b.s.y * 0.75f, 0}, {b.s.x * 0.98f, b.s.y * 0.4f / 0.23f, b.s.z * 0.98f}, b.c0);
       }},
      {"burger", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x * 0.9f, b.s.z * 0.9f, h * 0.2f, b.c0);
         b.Disc(h * 0.2f, b.s.x * 0.92f, b.s.z * 0.92f, h * 0.18f, b.c1);
         b.Disc(h * 0.38f, b.s.x, b.s.z, h * 0.06f, b.c2);
         b.Disc(h * 0.44f, b.s.x * 0.9f, b.s.z * 0.9f, h * 0.05f, engine::Color::Hex(0xFFCA28));
         b.Part(Shape::Sphere, {0, h * 0.5f, 0}, {b.s.x * 0.9f, h * 0.95f, b.s.z * 0.9f}, b.c0);
         b.Dots(h * 0.92f, b.s.x * 0.25f, 0.04f, engine::Color::Hex(0xFFF8E1), 7);
       }},
      {"hotdog", [](LookBuilder& b) {
         b.Part(Shape::Capsule, {0, b.s.y * 0.3f, 0}, {b.s.x, b.s.z * 0.95f, b.s.y * 0.6f}, b.c0, {90, 0, 0});
         b.RodZ({0, b.s.y * 0.65f, 0}, b.s.x * 0.45f, b.s.z, b.c1);
         for (int i = -2; i <= 2; ++i) {
           b.RodX({0, b.s.y * 0.92f, static_cast<float>(i) * b.s.z * 0.16f}, 0.03f, b.s.x * 0.45f, b.c2);
         }
       }},
      {"taco", [](LookBuilder& b) {
         b.Part(Shape::Cylinder, {0, b.s.y * 0.45f, 0}, {b.s.x, b.s.z, b.s.y * 0.9f}, b.c0, {90, 0, 0});
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.85f, 0}, {b.s.x * 0.7f, b.s.y * 0.3f, b.s.z * 0.85f}, b.c1);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.2f, 0.06f, b.c2, 5);
       }},
      {"pizza_round", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y * 0.7f, b.c0);
         b.Disc(b.s.y * 0.5f, b.s.x * 0.86f, b.s.z * 0.86f, b.s.y * 0.35f, b.c2);
         for (int i = 0; i < 7; ++i) {
           const float a = 0.9f * static_cast<float>(i), r = b.s.x * (i == 0 ? 0.0f : 0.28f);
           b.Disc(b.s.y * 0.8f, 0.13f, 0.13f, b.s.y * 0.25f, b.c1, r * std::cos(a), r * std::sin(a));
         }
       }},
      // The tip points to -z and the crust runs along the wide end. The unit triangle has its tip
      // at +x, half a unit out, and its flat side a quarter unit behind its centre.
      {"pizza_slice", [](LookBuilder& b) {
         const float length = b.s.z * 0.9f, width = b.s.x;
         const float centre = -b.s.z * 0.45f + length * 2.0f / 3.0f;
         b.Part(Shape::Triangle, {0, b.s.y * 0.35f, centre}, {length / 0.75f, b.s.y * 0.7f, width / 0.866f}, b.c2,
                {0, 90, 0});
         b.RodX({0, b.s.y * 0.5f, centre + length / 3.0f}, b.s.y * 1.3f, width * 0.95f, b.c0);
         b.Disc(b.s.y * 0.7f, 0.09f, 0.09f, b.s.y * 0.25f, b.c1, 0, centre - length * 0.05f);
         b.Disc(b.s.y * 0.7f, 0.08f, 0.08f, b.s.y * 0.25f, b.c1, width * 0.14f, centre + length * 0.18f);
         b.Disc(b.s.y * 0.7f, 0.07f, 0.07f, b.s.y * 0.25f, b.c1, -width * 0.16f, centre + length * 0.2f);
       }},
      {"fish", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, 0.05f}, {b.s.x, b.s.y, b.s.z * 0.75f}, b.c0);
         b.Part(Shape::Triangle, {0, b.s.y * 0.5f, -b.s.z * 0.38f}, {b.s.x * 0.2f, b.s.z * 0.25f, b.s.y * 1.2f}, b.c0, {90, 0, 0});
         b.Part(Shape::Sphere, {0, b.s.y * 0.35f, 0.08f}, {b.s.x * 0.8f, b.s.y * 0.5f, b.s.z * 0.5f}, b.c1);
         b.Part(Shape::Sphere, {b.s.x * 0.3f, b.s.y * 0.65f, b.s.z * 0.3f}, {0.05f, 0.05f, 0.05f}, b.c2);
       }},
      {"drumstick", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, b.s.z * 0.15f}, {b.s.x, b.s.y, b.s.z * 0.65f}, b.c0);
         b.RodZ({0, b.s.y * 0.4f, -b.s.z * 0.3f}, b.s.y * 0.3f, b.s.z * 0.4f, b.c1);
         b.Part(Shape::Sphere, {-0.04f, b.s.y * 0.4f, -b.s.z * 0.47f}, {0.09f, 0.09f, 0.09f}, b.c1);
         b.Part(Shape::Sphere, {0.04f, b.s.y * 0.4f, -b.s.z * 0.47f}, {0.09f, 0.09f, 0.09f}, b.c1);
         b.Dots(b.s.y * 0.95f, b.s.x * 0.25f, 0.05f, b.c2, 4);
       }},
      {"omelette", [](LookBuilder& b) {
         b.Part(Shape::Capsule, {0, b.s.y * 0.5f, 0}, {b.s.x, b.s.z, b.s.y}, b.c0, {90, 0, 0});
         b.RodZ({b.s.x * 0.15f, b.s.y * 0.85f, 0}, 0.03f, b.s.z * 0.7f, b.c1);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.25f, 0.04f, b.c2, 5);
       }},
      // A crescent: five rolls along an arc, fattest in the middle, the horns bent towards +x and
      // the darker rolls between the light ones, the way the dough is wound.
      {"croissant", [](LookBuilder& b) {
         const float radius = b.s.z * 0.46f;
         const float widths[5] = {0.55f, 0.85f, 1.0f, 0.85f, 0.55f};
         for (int i = 0; i < 5; ++i) {
           const float angle = static_cast<float>(i - 2) * 0.5f;  // radians, about 29 degrees apart
           const float w = b.s.y * widths[i];
           const Vector3 at{radius * (1.0f - std::cos(angle)) - b.s.x * 0.18f, w * 0.5f, radius * std::sin(angle)};
           b.RodZ(at, w, b.s.z * (i == 2 ? 0.32f : 0.28f), i % 2 ? b.c1 : b.c0, angle * engine::Mathf::Rad2Deg);
         }
       }},
      {"chocolate_bar", [](LookBuilder& b) {
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.3f, 0}, {b.s.x, b.s.y * 0.6f, b.s.z}, b.c0);
         for (int i = 0; i < 2; ++i) {
           for (int j = 0; j < 3; ++j) {
             b.Part(Shape::RoundedBox, {(i - 0.5f) * b.s.x * 0.48f, b.s.y * 0.75f, (j - 1.0f) * b.s.z * 0.22f},
                    {b.s.x * 0.42f, b.s.y * 0.3f, b.s.z * 0.19f}, b.c1);
           }
         }
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.5f, -b.s.z * 0.4f}, {b.s.x * 1.04f, b.s.y * 1.04f, b.s.z * 0.22f}, b.c2);
       }},
      // A boiled egg lying cut side up: the yolk is what tells it from a rice ball at a glance.
      {"egg", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.38f, 0}, {b.s.x, b.s.y * 0.76f, b.s.z}, b.c0);
         b.Part(Shape::Sphere, {0, b.s.y * 0.74f, 0}, {b.s.x * 0.6f, b.s.y * 0.36f, b.s.z * 0.55f}, b.c2);
       }},
      {"egg_half", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, 0}, {b.s.x, b.s.y, b.s.z}, b.c0);
         b.Part(Shape::Sphere, {0, b.s.y * 0.8f, 0}, {b.s.x * 0.55f, b.s.y * 0.45f, b.s.x * 0.55f}, b.c1);
       }},
      {"bar", [](LookBuilder& b) {
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.5f, 0}, b.s, b.c0);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.3f, 0.05f, b.c1, 7);
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.5f, 0}, {b.s.x * 1.04f, b.s.y * 1.06f, b.s.z * 0.3f}, b.c2);
       }},
      {"cake_whole", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x, b.s.z, h * 0.4f, b.c0);
         b.Disc(h * 0.4f, b.s.x * 1.01f, b.s.z * 1.01f, h * 0.1f, b.c1);
         b.Disc(h * 0.5f, b.s.x, b.s.z, h * 0.35f, b.c0);
         b.Disc(h * 0.85f, b.s.x * 1.02f, b.s.z * 1.02f, h * 0.08f, b.c1);
         for (int i = 0; i < 6; ++i) {
           const float a = 1.047f * static_cast<float>(i);
           b.Part(Shape::Sphere, {b.s.x * 0.33f * std::cos(a), h * 0.97f, b.s.z * 0.33f * std::sin(a)}, {0.1f, 0.1f, 0.1f}, b.c2);
         }
       }},
      {"cake_slice", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::RoundedBox, {0, h * 0.2f, 0}, {b.s.x, h * 0.4f, b.s.z}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.45f, 0}, {b.s.x * 1.01f, h * 0.1f, b.s.z * 1.01f}, b.c1);
         b.Part(Shape::RoundedBox, {0, h * 0.62f, 0}, {b.s.x, h * 0.25f, b.s.z}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.78f, 0}, {b.s.x * 1.02f, h * 0.1f, b.s.z * 1.02f}, b.c1);
         b.Part(Shape::Sphere, {0, h * 0.9f, 0}, {0.14f, 0.14f, 0.14f}, b.c2);
       }},
      {"cupcake", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::Cone, {0, h * 0.22f, 0}, {b.s.x * 1.1f, h * 0.44f, b.s.z * 1.1f}, b.c2, {180, 0, 0});
         b.Disc(0, b.s.x * 0.6f, b.s.z * 0.6f, h * 0.44f, b.c2);
         b.Part(Shape::Sphere, {0, h * 0.55f, 0}, {b.s.x, h * 0.35f, b.s.z}, b.c0);
         b.Part(Shape::Sphere, {0, h * 0.72f, 0}, {b.s.x * 0.7f, h * 0.28f, b.s.z * 0.7f}, b.c0);
         b.Part(Shape::Sphere, {0, h * 0.9f, 0}, {0.1f, 0.1f, 0.1f}, engine::Color::Hex(0xE53935));
         b.Dots(h * 0.7f, b.s.x * 0.3f, 0.03f, b.c1, 5);
       }},
      {"waffle", [](LookBuilder& b) {
         b.Heart(0, b.s.x, b.s.y * 0.8f, b.c0);
         for (int i = -2; i <= 2; ++i) {
           b.RodX({0, b.s.y * 0.8f, static_cast<float>(i) * b.s.z * 0.12f}, 0.03f, b.s.x * 0.6f, b.c1);
           b.RodZ({static_cast<float>(i) * b.s.x * 0.12f, b.s.y * 0.8f, 0}, 0.03f, b.s.z * 0.6f, b.c1);
         }
         b.Heart(b.s.y * 0.8f, b.s.x * 0.25f, b.s.y * 0.3f, b.c2);
       }},
      {"bread_loaf", [](LookBuilder& b) {
         const float w = b.s.x / 3.0f;
         const Color stripes[3] = {b.c0, b.c1, b.c2};
         for (int i = 0; i < 3; ++i) {
           b.Part(Shape::RoundedBox, {(i - 1.0f) * w, b.s.y * 0.5f, 0}, {w * 1.02f, b.s.y, b.s.z}, stripes[i]);
         }
         b.Part(Shape::Capsule, {0, b.s.y * 0.95f, 0}, {b.s.z * 0.9f, b.s.x, b.s.y * 0.3f}, engine::Color::Hex(0xFFF3E0), {0, 0, 90});
       }},
      {"nugget", [](LookBuilder& b) {
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.5f, 0}, b.s, b.c0, {0, 15, 0});
         b.Dots(b.s.y * 0.95f, b.s.x * 0.25f, 0.04f, b.c1, 4);
       }},
      {"candy", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, 0}, {b.s.x * 0.5f, b.s.y, b.s.z}, b.c0);
         b.Part(Shape::Cone, {-b.s.x * 0.33f, b.s.y * 0.5f, 0}, {b.s.y * 0.9f, b.s.x * 0.25f, b.s.z * 0.9f}, b.c1, {0, 0, -90});
         b.Part(Shape::Cone, {b.s.x * 0.33f, b.s.y * 0.5f, 0}, {b.s.y * 0.9f, b.s.x * 0.25f, b.s.z * 0.9f}, b.c1, {0, 0, 90});
         b.Part(Shape::Cylinder, {0, b.s.y * 0.5f, 0}, {0.04f, b.s.y * 1.02f, b.s.z * 1.02f}, b.c2, {0, 0, 0});
       }},
      {"bottle", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::Capsule, {0, h * 0.36f, 0}, {b.s.x, h * 0.72f, b.s.z}, b.c0);
         b.Disc(h * 0.25f, b.s.x * 1.03f, b.s.z * 1.03f, h * 0.22f, b.c1);
         b.Disc(h * 0.7f, b.s.x * 0.5f, b.s.z * 0.5f, h * 0.18f, b.c0);
         b.Disc(h * 0.86f, b.s.x * 0.55f, b.s.z * 0.55f, h * 0.14f, b.c2);
       }},
      {"soda", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x, b.s.z, h * 0.6f, b.c0);
         b.Disc(h * 0.18f, b.s.x * 1.03f, b.s.z * 1.03f, h * 0.2f, b.c1);
         b.Part(Shape::Cone, {0, h * 0.72f, 0}, {b.s.x, h * 0.25f, b.s.z}, b.c0);
         b.Disc(h * 0.8f, b.s.x * 0.3f, b.s.z * 0.3f, h * 0.12f, b.c0);
         b.Disc(h * 0.92f, b.s.x * 0.36f, b.s.z * 0.36f, h * 0.08f, b.c2);
       }},
      {"carton", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::RoundedBox, {0, h * 0.35f, 0}, {b.s.x, h * 0.7f, b.s.z}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.75f, 0}, {b.s.x * 0.68f, b.s.x * 0.68f, b.s.z * 0.98f}, b.c0, {0, 0, 45});
         b.Part(Shape::RoundedBox, {0, h * 0.35f, 0}, {b.s.x * 1.03f, h * 0.3f, b.s.z * 1.03f}, b.c1);
         b.Disc(h * 0.88f, 0.06f, 0.06f, h * 0.1f, b.c2, 0, -0.04f);
       }},
      {"cup", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x * 0.85f, b.s.z * 0.85f, h * 0.9f, b.c0);
         b.Disc(h * 0.3f, b.s.x * 0.88f, b.s.z * 0.88f, h * 0.3f, b.c2);
         b.Disc(h * 0.9f, b.s.x, b.s.z, h * 0.1f, b.c1);
       }},
      {"dip", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x, b.s.z, h * 0.85f, b.c0);
         b.Disc(h * 0.7f, b.s.x * 0.85f, b.s.z * 0.85f, h * 0.22f, b.c1);
         b.Part(Shape::Sphere, {0.03f, h * 0.92f, 0}, {b.s.x * 0.35f, h * 0.2f, b.s.z * 0.3f}, b.c2);
       }},
      {"berry_cluster", [](LookBuilder& b) {
         const float d = b.s.x * 0.4f;
         for (int i = 0; i < 9; ++i) {
           const float a = 2.4f * static_cast<float>(i), r = (i == 0 ? 0.0f : b.s.x * 0.26f);
           const float y = b.s.y * (0.3f + 0.4f * static_cast<float>(i % 3) / 2.0f);
           b.Part(Shape::Sphere, {r * std::cos(a), y, r * std::sin(a)}, {d, d, d}, i % 4 ? b.c0 : b.c2);
         }
         b.Part(Shape::Cone, {0, b.s.y * 0.92f, 0}, {b.s.x * 0.5f, 0.04f, b.s.z * 0.5f}, b.c1);
       }},
  };
  return kinds;
}

}  // namespace

bool IsKnownLookKind(std::string_view kind) { return Kinds().find(kind) != Kinds().end(); }

std::vector<std::string> KnownLookKinds() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Kinds()) names.push_back(name);
  return names;
}

void BuildFoodLook(engine::GameObject& parent, const FoodLook& look, FoodLookStyle style) {
  const auto it = Kinds().find(look.kind);
  if (it == Kinds().end()) {
    engine::Log::Error("food look: unknown kind \"{}\"", look.kind);
    return;
  }
  LookBuilder builder(parent, look, style);
  it->second(builder);
}

}  // namespace content
