/*
 * Builds the visible parts of a special item under a given object, either solid or as a
 * see-through ghost. The table in Looks gives a kind its size and, for kinds shared with the food
 * catalogue, a look name and colours. BuildSpecialItemLook draws four kinds from simple meshes
 * with the local builders and passes the others to BuildFoodLook. The local builders place their
 * pieces through Part, which shares meshes and materials between items.
 */
#include "content/special/SpecialItemLook.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <map>

namespace content {
namespace {

using engine::Color;
using engine::Vector3;
using game::SpecialItemType;

// One row of the table. The shape serves both ways of drawing; the other two members matter just
// to kinds that go through BuildFoodLook.
struct KindLook {
  SpecialItemShape shape;
  // A food-catalogue look kind with its colours; empty for the pieces drawn here.
  std::string foodKind;
  std::array<Color, 3> colors{Color::White(), Color::White(), Color::White()};
};

// The inner braces of a row are the shape (size, main colour, round), followed by the food kind
// and its three colours. Rows with an empty food kind need their own case in BuildSpecialItemLook.
const std::map<SpecialItemType, KindLook>& Looks() {
  static const std::map<SpecialItemType, KindLook> looks = {
      {SpecialItemType::Sandwich, {{{0.72f, 0.24f, 0.72f}, Color::Hex(0xF2C98A), false}, "", {}}},
      {SpecialItemType::Candy,
       {{{0.42f, 0.16f, 0.22f}, Color::Hex(0xF26D9A), true},
        "candy",
        {Color::Hex(0xF26D9A), Color::Hex(0xFFB3CC), Color::Hex(0xFFFFFF)}}},
      {SpecialItemType::FoodPick, {{{0.16f, 0.14f, 0.56f}, Color::Hex(0xFFC53D), true}, "", {}}},
      {SpecialItemType::SeaWeed, {{{0.7f, 0.05f, 0.22f}, Color::Hex(0x2F4A3A), false}, "", {}}},
      {SpecialItemType::Croissant,
       {{{0.36f, 0.22f, 0.7f}, Color::Hex(0xE3A455), false},
        "croissant",
        {Color::Hex(0xE9B062), Color::Hex(0xC9853B), Color::Hex(0xC9853B)}}},
      {SpecialItemType::Strawberry,
       {{{0.36f, 0.36f, 0.36f}, Color::Hex(0xE8414F), true},
        "strawberry",
        {Color::Hex(0xE8414F), Color::Hex(0x5DBB63), Color::Hex(0xFFE9A8)}}},
      {SpecialItemType::EggHalf,
       {{{0.3f, 0.16f, 0.3f}, Color::Hex(0xFFFDF5), true},
        "egg_half",
        {Color::Hex(0xFFFDF5), Color::Hex(0xFFC233), Color::Hex(0xFFC233)}}},
      {SpecialItemType::Blackberry,
       {{{0.16f, 0.16f, 0.16f}, Color::Hex(0x3A2140), true},
        "cluster",
        {Color::Hex(0x3A2140), Color::Hex(0x5A8F3E), Color::Hex(0x55305E)}}},
      {SpecialItemType::Carrot, {{{0.24f, 0.2f, 0.8f}, Color::Hex(0xF28C28), false}, "", {}}},
      {SpecialItemType::GreenApple,
       {{{0.5f, 0.46f, 0.5f}, Color::Hex(0x8BD35B), true},
        "fruit",
        {Color::Hex(0x8BD35B), Color::Hex(0x7A5230), Color::Hex(0x4FA33B)}}},
      {SpecialItemType::Blueberry,
       {{{0.15f, 0.14f, 0.15f}, Color::Hex(0x3F51B5), true},
        "fruit",
        {Color::Hex(0x3F51B5), Color::Hex(0x2A2F5A), Color::Hex(0x2A2F5A)}}},
      {SpecialItemType::Apple,
       {{{0.5f, 0.46f, 0.5f}, Color::Hex(0xE53935), true},
        "fruit",
        {Color::Hex(0xE53935), Color::Hex(0x7A5230), Color::Hex(0x4FA33B)}}},
      {SpecialItemType::Cherry,
       {{{0.22f, 0.22f, 0.22f}, Color::Hex(0xC2185B), true},
        "fruit",
        {Color::Hex(0xC2185B), Color::Hex(0x6D8F3A), Color::Hex(0x4FA33B)}}},
  };
  return looks;
}

// A type without a row gets the default shape and an empty food kind, which BuildSpecialItemLook
// reports. Both results are statics, so the reference stays valid after the call.
const KindLook& LookOf(SpecialItemType type) {
  static const KindLook fallback{};
  const auto it = Looks().find(type);
  return it == Looks().end() ? fallback : it->second;
}

// Keeps one material per red, green, blue and style. Parts share it, so changing a returned
// material changes every part that uses it.
std::shared_ptr<engine::Material> MaterialFor(Color color, FoodLookStyle style) {
  static std::map<std::tuple<float, float, float, int>, std::shared_ptr<engine::Material>> cache;
  auto& slot = cache[{color.r, color.g, color.b, static_cast<int>(style)}];
  if (!slot) {
    slot = std::make_shared<engine::Material>("special_item", color);
    slot->SetSmoothness(0.35f);
    if (style == FoodLookStyle::Ghost) {
      // Lifts the channels towards white so that dark items stay visible as ghosts: 0 becomes
      // 0.25, 0.2 becomes 0.4 and 1 stays 1.
      slot->SetColor({0.25f + color.r * 0.75f, 0.25f + color.g * 0.75f, 0.25f + color.b * 0.75f, 0.6f});
      slot->SetEmission({0.22f, 0.22f, 0.2f, 1.0f});
      slot->SetTransparent(true);
    }
  }
  return slot;
}

void Part(engine::GameObject& parent, const std::shared_ptr<engine::Mesh>& mesh, Vector3 at, Vector3 euler,
          Vector3 scale, Color color, FoodLookStyle style) {
  engine::GameObject* part = engine::World::Current().CreateGameObject("Part", parent.GetTransform());
  // The layer is copied while building, so give the parent its layer before its look is built.
  part->SetLayer(parent.GetLayer());
  part->GetTransform()->SetLocalPosition(at);
  part->GetTransform()->SetLocalEulerAngles(euler);
  part->GetTransform()->SetLocalScale(scale);
  auto* renderer = part->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(mesh);
  renderer->SetSharedMaterial(MaterialFor(color, style));
  // A ghost marks a place still to be filled, so it throws no shadow.
  renderer->SetCastShadows(style == FoodLookStyle::Solid);
}

// The shared meshes measure 1 across, so the scale given to Part is the piece's size along its own
// axes.
const std::shared_ptr<engine::Mesh>& UnitSphere() {
  static const auto mesh = engine::Mesh::Sphere(0.5f, 16);
  return mesh;
}
// Its length runs along y; builders turn it 90 degrees about x to lay it along z.
const std::shared_ptr<engine::Mesh>& UnitCylinder() {
  static const auto mesh = engine::Mesh::Cylinder(0.5f, 1.0f, 16);
  return mesh;
}
const std::shared_ptr<engine::Mesh>& UnitCone() {
  static const auto mesh = engine::Mesh::Cone(0.5f, 1.0f, 16);
  return mesh;
}
// The rounding is scaled along with the box, so thin slabs get flattened corners.
const std::shared_ptr<engine::Mesh>& UnitRoundedBox() {
  static const auto mesh = engine::Mesh::RoundedBox({1, 1, 1}, 0.25f, 3);
  return mesh;
}

// A bamboo pick lying along z with a bright flower at its head, as pushed into bento food.
void BuildFoodPick(engine::GameObject& parent, Vector3 s, FoodLookStyle style) {
  // With the table's depth of 0.56 the stick is 0.448 long and runs from about z = -0.27 to 0.18.
  // The flower is centred at 0.20, so its petals hide the stick's end.
  Part(parent, UnitCylinder(), {0, 0.03f, -s.z * 0.08f}, {90, 0, 0}, {0.035f, s.z * 0.8f, 0.035f},
       Color::Hex(0xE8C48A), style);
  const Vector3 head{0, s.y * 0.5f, s.z * 0.36f};
  for (int i = 0; i < 5; ++i) {
    // 1.2566 radians is a fifth of a full turn, 72 degrees. Both ring offsets use s.x, which keeps
    // the flower round however long the pick is.
    const float a = static_cast<float>(i) * 1.2566f;
    Part(parent, UnitSphere(), head + Vector3{std::cos(a) * s.x * 0.32f, 0, std::sin(a) * s.x * 0.32f}, {0, 0, 0},
         {s.x * 0.5f, s.y * 0.6f, s.x * 0.5f}, Color::Hex(0xFF8FB1), style);
  }
  // Raised and taller than the petals so the yellow centre shows above them: with a height of 0.14
  // it tops out 0.069 above the head, the petals 0.042.
  Part(parent, UnitSphere(), head + Vector3{0, 0.02f, 0}, {0, 0, 0}, {s.x * 0.45f, s.y * 0.7f, s.x * 0.45f},
       Color::Hex(0xFFC53D), style);
}

// Seen from above a sandwich is a slice of bread: a golden crust round a pale crumb, cut corner to
// corner, with a frill of lettuce and a rim of ham peeking out underneath.
void BuildSandwich(engine::GameObject& parent, Vector3 s, FoodLookStyle style) {
  const float h = s.y;
  Part(parent, UnitRoundedBox(), {0, h * 0.15f, 0}, {0, 0, 0}, {s.x * 0.94f, h * 0.3f, s.z * 0.94f}, Color::Hex(0xE9B86E), style);
  // The lettuce is the widest layer and, like the ham, is turned a few degrees, so its edge shows
  // unevenly round the bread.
  Part(parent, UnitRoundedBox(), {0, h * 0.36f, 0}, {0, 8, 0}, {s.x * 1.04f, h * 0.1f, s.z * 1.04f}, Color::Hex(0x7CC45C), style);
  Part(parent, UnitRoundedBox(), {0, h * 0.45f, 0}, {0, -6, 0}, {s.x * 0.98f, h * 0.1f, s.z * 0.98f}, Color::Hex(0xF49A9A), style);
  Part(parent, UnitRoundedBox(), {0, h * 0.7f, 0}, {0, 0, 0}, {s.x * 0.92f, h * 0.4f, s.z * 0.92f}, Color::Hex(0xE3A85A), style);
  // Narrower than the crust but slightly higher, 0.94 h against 0.9 h. From above that leaves the
  // crust visible as a ring; at equal heights the two tops would coincide.
  Part(parent, UnitRoundedBox(), {0, h * 0.74f, 0}, {0, 0, 0}, {s.x * 0.8f, h * 0.4f, s.z * 0.8f}, Color::Hex(0xFBE8C4), style);
  // 0.8 is the crumb's share of the footprint, so the cut spans the crumb's diagonal, about 0.81
  // for a side of 0.72. The fixed 45 degree turn relies on a square footprint.
  const float diagonal = std::sqrt(s.x * s.x + s.z * s.z) * 0.8f;
  Part(parent, UnitRoundedBox(), {0, h * 0.95f, 0}, {0, 45, 0}, {0.025f, h * 0.04f, diagonal}, Color::Hex(0xD9A25A), style);
}

// A dark, slightly glossy strip of nori.
void BuildSeaWeed(engine::GameObject& parent, Vector3 s, FoodLookStyle style) {
  Part(parent, UnitRoundedBox(), {0, s.y * 0.5f, 0}, {0, 0, 0}, s, Color::Hex(0x2F4A3A), style);
  // The lighter band reaches 1.05 of the strip's height, just enough to show above its surface.
  Part(parent, UnitRoundedBox(), {0, s.y * 0.9f, 0}, {0, 0, 0}, {s.x * 0.9f, s.y * 0.3f, s.z * 0.15f},
       Color::Hex(0x3E6A4E), style);
}

// A carrot lying along z, its tip towards -z and its leaves at +z.
void BuildCarrot(engine::GameObject& parent, Vector3 s, FoodLookStyle style) {
  // Once the cone is tipped over, its local z points up, so it is s.x * 0.9 high. Centring it at
  // s.x * 0.45 rests it on y = 0.
  Part(parent, UnitCone(), {0, s.x * 0.45f, -s.z * 0.05f}, {-90, 0, 0}, {s.x, s.z * 0.8f, s.x * 0.9f},
       Color::Hex(0xF28C28), style);
  // Three leaves fan out at -20, 0 and 20 degrees. For a length of 0.8 the middle one starts at z
  // = 0.248, inside the cone's base at 0.28, so no gap shows.
  for (int i = -1; i <= 1; ++i)
    Part(parent, UnitCylinder(), {i * s.x * 0.18f, s.x * 0.45f, s.z * 0.42f}, {90, i * 20.0f, 0},
         {0.04f, s.z * 0.22f, 0.04f}, Color::Hex(0x5DBB63), style);
}

}  // namespace

const SpecialItemShape& ShapeOf(game::SpecialItemType type) { return LookOf(type).shape; }

// Parts are added without clearing earlier ones, so a second call on the same parent stacks
// another look on the first.
void BuildSpecialItemLook(engine::GameObject& parent, game::SpecialItemType type, FoodLookStyle style) {
  const KindLook& look = LookOf(type);
  const Vector3 s = look.shape.size;
  switch (type) {
    case SpecialItemType::Sandwich: BuildSandwich(parent, s, style); return;
    case SpecialItemType::FoodPick: BuildFoodPick(parent, s, style); return;
    case SpecialItemType::SeaWeed: BuildSeaWeed(parent, s, style); return;
    case SpecialItemType::Carrot: BuildCarrot(parent, s, style); return;
    default: break;
  }
  // Reached by a type that has neither a case above nor a food kind in the table. The parent is
  // left without parts.
  if (look.foodKind.empty()) {
    engine::Log::Error("special item {} has no look", game::ToString(type));
    return;
  }
  BuildFoodLook(parent, FoodLook{look.foodKind, s, look.colors}, style);
}

}  // namespace content
