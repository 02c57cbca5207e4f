/*
 * Assembles the objects of a special level in the current World: ghost targets, tray items, the
 * placer that carries them and the layered targets of a box. A builder creates an object under the
 * given parent, dresses it with a look, a volume and components, and returns the component callers
 * work with. Targets and tray items take their size from ShapeOf and their code through
 * AddLayerCode, so an item and the target it belongs to are described in the same terms.
 * BuildInsideBoxPlacementColliders drives BuildPlacementTarget once per authored target. The aim
 * pieces and the box's collider root are left inactive for other code to wake.
 */
#include "content/special/SpecialLevelParts.h"

#include "content/special/SpecialItemLook.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/TagsAndLayers.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/PlacementCollider.h"
#include "game/special/PlacementLayerCode.h"
#include "game/special/SpecialItem.h"
#include "game/special/SpecialItemMover.h"
#include "game/special/SpecialItemPlacer.h"
#include "game/special/SpecialItemPlacerRaycast.h"
#include "game/special/SpecialItemTransforms.h"

#include <fmt/format.h>

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// Measured from the origin of the placer's parent, not from the placer. BuildSpecialItemPlacer
// subtracts the placer's own height, so with a height of 2.0 the ring sits at local y -1.2, which
// is 0.8 above the parent again.
constexpr float kAimRingHeight = 0.8f;

void AddLayerCode(GameObject& object, int code) { object.AddComponent<game::PlacementLayerCode>()->layerCode.Code = code; }

// The object's origin is the underside of the volume, so the box is raised by half its height: a
// size of y 2 gets its centre at y 1 and reaches from 0 to 2.
void AddVolume(GameObject& object, Vector3 size, bool trigger) {
  auto* volume = object.AddComponent<engine::BoxCollider>();
  volume->SetSize(size);
  volume->SetCenter({0.0f, size.y * 0.5f, 0.0f});
  volume->SetTrigger(trigger);
}

// A ring of dots round the carried item, in one mesh: seen from above over the box, where a
// column straight down would show as a single dot.
std::shared_ptr<engine::Mesh> DottedRing(float radius) {
  constexpr int kDots = 14;
  const std::shared_ptr<engine::Mesh> dot = engine::Mesh::Sphere(0.04f, 8);
  std::vector<Vector3> vertices, normals;
  std::vector<std::uint32_t> indices;
  // Dot i stands at i fourteenths of a full turn, so dot 7 is opposite dot 0. The loop stops
  // before kDots because a fifteenth dot would land on the first.
  for (int i = 0; i < kDots; ++i) {
    const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kDots;
    const Vector3 offset{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
    // Must be read before this dot's vertices are appended. The sphere's indices count from its
    // own first vertex, so the second dot's have to be shifted by one sphere's worth of vertices,
    // the third's by two.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vector3& v : dot->GetVertices()) vertices.push_back(v + offset);
    // Moving a dot does not turn it, so its normals are copied unchanged, one per vertex and in
    // the same order.
    for (const Vector3& n : dot->GetNormals()) normals.push_back(n);
    for (std::uint32_t index : dot->GetIndices()) indices.push_back(base + index);
  }
  auto ring = std::make_shared<engine::Mesh>("DottedAim");
  ring->SetVertices(std::move(vertices));
  ring->SetNormals(std::move(normals));
  ring->SetIndices(std::move(indices));
  return ring;
}

// A soft white ring, tinted by the placer like the dotted column.
std::shared_ptr<engine::Sprite> RingSprite() {
  // Painted on the first call and shared by later ones, so a change to this sprite or its texture
  // would show on the aim of all placers.
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize, engine::Color(1, 1, 1, 0));
    texture->SetName("AimRing");
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Distance of the pixel's centre from the middle of the texture, in half-widths: close to
        // 0 in the middle, about 1 at the middle of an edge and about 1.4 in a corner.
        const float r = glm::length(engine::Vector2(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f)) / (kSize / 2.0f);
        // The band is strongest at 0.8 and fades out 0.14 to either side, so it runs from 0.66 to
        // 0.94 and ends before the texture's edge. At r 0.87 the alpha is 0.5.
        const float ring = engine::Mathf::Clamp01(1.0f - std::abs(r - 0.8f) / 0.14f);
        // A faint disc inside the band. The larger of the two alphas wins below, so at r 0.7 the
        // band's 0.29 shows, while at r 0.6 the band is gone and 0.18 remains.
        const float fill = r < 0.8f ? 0.18f : 0.0f;
        texture->SetPixel(x, y, engine::Color(1, 1, 1, std::max(ring, fill)));
      }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f}, kSize / 1.0f);
  }();
  return sprite;
}

// A null `punched` is allowed and gives a feedback with sound alone, which is what the placer uses
// for picking and placing.
engine::Feedback* PopFeedback(GameObject& object, engine::Transform* punched, const char* clip) {
  auto* feedback = object.AddComponent<engine::Feedback>();
  feedback->AddPart<engine::SoundPart>(clip, 0.8f, 0.95f, 1.1f);
  if (punched) feedback->AddPart<engine::ScalePunchPart>(punched, Vector3(0.12f), 0.25f);
  return feedback;
}

}  // namespace

game::PlacementCollider* BuildPlacementTarget(engine::Transform* parent, const SpecialTarget& target, int code) {
  engine::World& world = engine::World::Current();
  // The name holds the item and the code only, so two targets for the same item in one layer share
  // it; keep the returned pointer rather than searching by name.
  GameObject* object = world.CreateGameObject(fmt::format("Target_{}_{}", game::ToString(target.item), code), parent);
  object->SetLayer(game::TagsAndLayers::Layer(game::TagsAndLayers::PlacementCollider));
  object->GetTransform()->SetLocalPosition(target.at);
  // The yaw goes on the target object itself, so the trigger volume and the look below turn
  // together.
  object->GetTransform()->SetLocalEulerAngles({0.0f, target.yaw, 0.0f});
  AddVolume(*object, ShapeOf(target.item).size, true);
  AddLayerCode(*object, code);
  GameObject* look = world.CreateGameObject("Look", object->GetTransform());
  // Taken from the target instead of being named again, so the look follows if the target's layer
  // is ever changed above.
  look->SetLayer(object->GetLayer());
  BuildSpecialItemLook(*look, target.item, FoodLookStyle::Ghost);
  return object->AddComponent<game::PlacementCollider>();
}

game::SpecialItem* BuildSpecialTrayItem(engine::Transform* tray, game::SpecialItemType type, int code, Vector3 at) {
  engine::World& world = engine::World::Current();
  GameObject* object = world.CreateGameObject(fmt::format("SpecialItem_{}_{}", game::ToString(type), code), tray);
  object->SetLayer(game::TagsAndLayers::Layer(game::TagsAndLayers::SpecialItem));
  object->GetTransform()->SetLocalPosition(at);
  // The look and the volume below are given in full-size units and hang on this scaled object, so
  // on the tray they shrink together.
  object->GetTransform()->SetLocalScale(Vector3(kTrayItemScale));
  BuildSpecialItemLook(*object, type, FoodLookStyle::Solid);
  // A little taller than the item, so a finger on its top still finds it.
  AddVolume(*object, ShapeOf(type).size * Vector3(1.0f, 1.3f, 1.0f) + Vector3(0.06f, 0.0f, 0.06f), false);
  AddLayerCode(*object, code);
  auto* item = object->AddComponent<game::SpecialItem>();
  item->type = type;
  auto* scales = object->AddComponent<game::SpecialItemTransforms>();
  // Repeats the local scale set above, the size the item starts with. Change both together, or the
  // item's resting size will no longer match the one it was laid out with.
  scales->unpickedScale = Vector3(kTrayItemScale);
  scales->pickedScale = Vector3(kPickedItemScale);
  return item;
}

game::SpecialItemPlacer* BuildSpecialItemPlacer(engine::Transform* parent, float height, const PlacerBounds& bounds) {
  engine::World& world = engine::World::Current();
  GameObject* object = world.CreateGameObject("SpecialItemPlacer", parent);
  object->GetTransform()->SetLocalPosition({0.0f, height, 0.0f});
  // The rays subscribe before the placer, so a pick-up glide starts in the frame of the pick.
  object->AddComponent<game::SpecialItemPlacerRaycast>();
  auto* placer = object->AddComponent<game::SpecialItemPlacer>();
  auto* mover = object->AddComponent<game::SpecialItemMover>();
  // The negative sides are written as positive numbers too, as the defaults in PlacerBounds show
  // (3.0 for zNegative), and are handed on without changing their sign.
  mover->xClamp_Positive = bounds.xPositive;
  mover->xClamp_Negative = bounds.xNegative;
  mover->ZClamp_Positive = bounds.zPositive;
  mover->zClamp_Negative = bounds.zNegative;

  // Named for a column, but the mesh it shows is the flat ring of dots from DottedRing, a little
  // above the placer's origin.
  GameObject* column = world.CreateGameObject("ThreeDDottedAim", object->GetTransform());
  column->GetTransform()->SetLocalPosition({0.0f, 0.05f, 0.0f});
  auto* columnRenderer = column->AddComponent<engine::MeshRenderer>();
  columnRenderer->SetMesh(DottedRing(0.34f));
  // Made anew for each placer, unlike the shared ring sprite, so changing this material leaves
  // other placers alone.
  auto aimMaterial = std::make_shared<engine::Material>("SpecialAim", engine::Color(1, 1, 1, 0.85f));
  aimMaterial->SetEmission({0.5f, 0.5f, 0.5f, 1.0f});
  aimMaterial->SetTransparent(true);
  columnRenderer->SetSharedMaterial(aimMaterial);
  columnRenderer->SetCastShadows(false);
  column->SetActive(false);

  GameObject* ring = world.CreateGameObject("AimSprite", object->GetTransform());
  // Just over the tallest stack a box holds, so a ring round the carried item shows from above and
  // nothing in the box covers it.
  ring->GetTransform()->SetLocalPosition({0.0f, kAimRingHeight - height, 0.0f});
  // A sprite stands upright in its x-y plane; the quarter turn about x lays it flat so it can be
  // seen from above.
  ring->GetTransform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto* ringRenderer = ring->AddComponent<engine::SpriteRenderer>();
  ringRenderer->SetSprite(RingSprite());
  ring->SetActive(false);

  placer->ThreeDDottedAim_MR = columnRenderer;
  placer->sprite_RR = ringRenderer;
  // Both feedbacks sit on the placer's own object, so a lookup by component type cannot tell them
  // apart; reach them through these two fields.
  placer->siPicked_FB = PopFeedback(*object, nullptr, "click");
  placer->siPlaced_FB = PopFeedback(*object, nullptr, "pop");
  return placer;
}

game::InsideBoxPlacementColliders* BuildInsideBoxPlacementColliders(GameObject& box, const SpecialLayout& layout) {
  engine::World& world = engine::World::Current();
  GameObject* root = world.CreateGameObject(game::LunchBox::kPlacementCollidersChild, box.GetTransform());
  // Switched off before the component, layers and targets are added, so the whole tree is built
  // under a sleeping root.
  root->SetActive(false);
  auto* colliders = root->AddComponent<game::InsideBoxPlacementColliders>();
  colliders->Description = game::ToString(layout.name);
  // A child of the box and not of the root, so items resting here stay visible whether the root is
  // awake or asleep.
  GameObject* holder = world.CreateGameObject("SpecialItems", box.GetTransform());
  colliders->specialItemsHolder = holder->GetTransform();
  for (std::size_t i = 0; i < layout.layers.size(); ++i) {
    const SpecialLayer& authored = layout.layers[i];
    // Names count from 1 while the list counts from 0: itemLayers[0] belongs to "Layer1".
    GameObject* layerObject = world.CreateGameObject(fmt::format("Layer{}", i + 1), root->GetTransform());
    game::SIPLayer layer;
    // The layer and its targets get the same authored code, the targets through
    // BuildPlacementTarget.
    layer.LayerCode.Code = authored.code;
    for (const SpecialTarget& target : authored.targets)
      layer.PlacementColliders.emplace_back(BuildPlacementTarget(layerObject->GetTransform(), target, authored.code));
    // Keeps the layout's order, and a layer without targets still gets an entry, so indices match
    // those of layout.layers.
    colliders->itemLayers.push_back(std::move(layer));
  }
  // The feedback lives on the root, but the transform it punches is the whole box.
  colliders->placementsCompleted_FB = PopFeedback(*root, box.GetTransform(), "success");
  return colliders;
}

}  // namespace content
