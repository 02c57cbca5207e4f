#include "content/boxes/BoxBuilder.h"

#include "content/boxes/BoxFeedback.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/lunchbox/LunchBoxMesh.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/placement/BoxSlot.h"
#include "game/placement/OverFlowCollider.h"
#include "game/placement/PerfectionChecker.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/PlacementsHandler.h"
#include "game/placement/TagsAndLayers.h"

#include <cmath>
#include <string>

namespace content {
namespace {

using game::TagsAndLayers;

std::shared_ptr<engine::Material> Flat(engine::Color color, bool transparent = false) {
  auto material = std::make_shared<engine::Material>("box", color);
  material->SetTransparent(transparent);
  material->SetSmoothness(0.45f);
  material->SetGrain(0.6f);  // moulded plastic, not a flat fill
  return material;
}

engine::GameObject* Child(engine::Transform* parent, const std::string& name, engine::Vector3 at,
                          std::string_view layer = TagsAndLayers::Default) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  object->SetLayer(TagsAndLayers::Layer(layer));
  object->GetTransform()->SetLocalPosition(at);
  return object;
}

void AddRenderer(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::move(material));
}

engine::BoxCollider* AddBox(engine::GameObject* object, engine::Vector3 size, bool trigger = false) {
  auto* collider = object->AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetTrigger(trigger);
  return collider;
}

// A solid, drawn slab of the box with its part role.
engine::GameObject* Slab(engine::Transform* parent, const std::string& name, engine::Vector3 at,
                         engine::Vector3 size, const std::shared_ptr<engine::Material>& material,
                         game::LunchBoxParts part, std::string_view layer = TagsAndLayers::LunchBox) {
  engine::GameObject* slab = Child(parent, name, at, layer);
  AddRenderer(slab, engine::Mesh::SharedRoundedBox(size, std::min({size.x, size.y, size.z}) * 0.45f, 3), material);
  AddBox(slab, size);
  slab->AddComponent<game::LunchBoxPart>()->m_Part = part;
  slab->AddComponent<game::LunchBoxMesh>();
  return slab;
}

engine::Vector3 OnFloor(engine::Vector2 p, float y = 0.0f) { return {p.x, y, p.y}; }

// The floor slab with its liner and the four walls of one floor, whose top is at y = 0 of `t`.
void BuildFloorAndWalls(engine::Transform* t, const BoxModel& model) {
  const float w = model.inner.x, d = model.inner.y, h = model.wallHeight, k = kWallThickness;
  const auto body = Flat(model.body);
  // The base is the body's colour, so the closed box reads as one piece; only the inside floor
  // wears the floor colour, as a thin liner that nothing collides with.
  engine::GameObject* floor = Slab(t, "Floor", {0, -kFloorThickness * 0.5f, 0}, {w + 2 * k, kFloorThickness, d + 2 * k},
                                   body, game::LunchBoxParts::BoxInsideGround);
  engine::GameObject* liner = Child(floor->GetTransform(), "FloorLiner", {0, kFloorThickness * 0.5f, 0});
  AddRenderer(liner, engine::Mesh::Box({w, 0.006f, d}), Flat(model.floor));
  liner->GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
  Slab(t, "Wall_Front", {0, h * 0.5f, -(d + k) * 0.5f}, {w + 2 * k, h, k}, body, game::LunchBoxParts::Body1);
  Slab(t, "Wall_Back", {0, h * 0.5f, (d + k) * 0.5f}, {w + 2 * k, h, k}, body, game::LunchBoxParts::Body1);
  Slab(t, "Wall_Left", {-(w + k) * 0.5f, h * 0.5f, 0}, {k, h, d}, body, game::LunchBoxParts::Body2);
  Slab(t, "Wall_Right", {(w + k) * 0.5f, h * 0.5f, 0}, {k, h, d}, body, game::LunchBoxParts::Body2);
}

void BuildDividers(engine::Transform* t, const BoxModel& model, int layer) {
  const float h = model.wallHeight, k = kWallThickness;
  const auto dividerMaterial = Flat(model.divider);
  for (std::size_t i = 0; i < model.dividers.size(); ++i) {
    const BoxDivider& divider = model.dividers[i];
    if (divider.layer != layer) continue;
    const engine::Vector2 mid = (divider.from + divider.to) * 0.5f;
    const bool alongX = divider.from.y == divider.to.y;
    const float length = glm::distance(divider.from, divider.to);
    const float hd = h * 0.85f;
    engine::GameObject* slab =
        Slab(t, "Divider_" + std::to_string(i), {mid.x, hd * 0.5f, mid.y},
             alongX ? engine::Vector3{length, hd, k * 0.75f} : engine::Vector3{k * 0.75f, hd, length}, dividerMaterial,
             game::LunchBoxParts::Body1, TagsAndLayers::LunchBoxDivider);
    slab->GetComponent<game::LunchBoxMesh>()->colorRole = game::LunchBoxColorRole::Accent;
  }
}

// The spots of one floor under a "Placements" child of `t`, each with its anchors and highlight.
engine::GameObject* BuildPlacementSpots(engine::Transform* t, const BoxModel& model, int layer) {
  engine::GameObject* handlerObject = Child(t, "Placements", {0, 0, 0});
  // Free spots glow a soft mint on the cream floor, bright enough to read in the walls' shadow.
  const auto highlight = Flat(engine::Color::Hex(0x8CE0B4, 0.72f), true);
  highlight->SetEmission(engine::Color::Hex(0x2E5A44));
  // A unit tile squashed flat, so its corners stay round in plan at any spot size.
  const auto tile = engine::Mesh::SharedRoundedBox({1.0f, 1.0f, 1.0f}, 0.18f, 3);
  const float cell = model.cellSize;
  for (std::size_t i = 0; i < model.placements.size(); ++i) {
    const BoxPlacement& spec = model.placements[i];
    if (spec.layer != layer) continue;
    engine::GameObject* spot = Child(handlerObject->GetTransform(),
                                     "Placement_" + std::string(game::ToString(spec.type)) + "_" + std::to_string(i),
                                     OnFloor(spec.center));
    auto* placement = spot->AddComponent<game::Placement>();
    placement->type = spec.type;
    engine::GameObject* mark = Child(spot->GetTransform(), "Highlight", {0, 0.008f, 0});
    mark->GetTransform()->SetLocalScale({spec.size.x - cell * 0.14f, 0.012f, spec.size.y - cell * 0.14f});
    AddRenderer(mark, tile, highlight);
    mark->GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
    placement->placementHighlight = mark;
    for (std::size_t a = 0; a < spec.anchors.size(); ++a) {
      // The object sits at the spot's centre, where the ghost snaps and the food lands; its volume
      // covers most of its own cell, so a finger finds it almost anywhere on the spot and a food
      // of another footprint lying there blocks the spot, while a food resting in the next cell
      // does not reach it.
      const engine::Vector2 local = spec.anchors[a] - spec.center;
      engine::GameObject* anchor = Child(spot->GetTransform(), "Anchor_" + std::to_string(a), {0, 0, 0},
                                         TagsAndLayers::PlacementPoint);
      AddBox(anchor, {cell * 0.85f, 0.12f, cell * 0.85f}, true)->SetCenter({local.x, 0.06f, local.y});
      anchor->AddComponent<game::PlacementPoint>();
    }
  }
  return handlerObject;
}

void BuildJudges(engine::Transform* t, const BoxModel& model, int layer, BoxObjects& out) {
  const auto red = Flat(engine::Color{0.95f, 0.25f, 0.25f, 0.35f}, true);
  const float rim = model.wallHeight + kOverflowHeightAboveRim;
  // A thin sheet just over the rim: a food resting in the box crosses it only by sticking out, and
  // it lies below the heights foods are dropped from, so a drop enters it already falling.
  constexpr float overflowDepth = 0.04f;
  for (std::size_t i = 0; i < model.compartments.size(); ++i) {
    const BoxCompartment& c = model.compartments[i];
    if (c.layer != layer) continue;
    const engine::Vector2 size = c.Size();
    engine::GameObject* overflow = Child(t, "Overflow_" + std::to_string(i),
                                         OnFloor(c.Center(), rim + overflowDepth * 0.5f), TagsAndLayers::IgnoreRaycast);
    overflow->SetTag(std::string(TagsAndLayers::Tag_OverflowCollider));
    AddRenderer(overflow, engine::Mesh::Box({size.x, overflowDepth, size.y}), red);
    overflow->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    AddBox(overflow, {size.x, overflowDepth, size.y}, true);
    out.overflows.push_back(overflow->AddComponent<game::OverFlowCollider>());

    engine::GameObject* checker = Child(t, "Compartment_" + std::to_string(i),
                                        OnFloor(c.Center(), model.wallHeight * 0.5f), TagsAndLayers::PerfectionChecker);
    AddBox(checker, {size.x, model.wallHeight, size.y}, true);
    out.checkers.push_back(checker->AddComponent<game::PerfectionChecker>());
    // The same volume counts the rows and columns a stroke completes, in the box's own cells.
    auto* slot = checker->AddComponent<game::BoxSlot>();
    slot->cellSize = model.cellSize;
    slot->horizontalCount = static_cast<int>(std::lround(size.x / model.cellSize));
    slot->verticalCount = static_cast<int>(std::lround(size.y / model.cellSize));
  }
}

}  // namespace

engine::Prefab LunchBoxModelPrefab(const BoxModel& model, LunchBoxOptions options, std::string name) {
  options.type = model.model;
  if (name.empty()) name = game::ToString(model.model);
  return engine::Prefab(std::move(name), [model, options](engine::GameObject& root) {
    const BoxObjects objects = BuildBoxModel(root, model);
    AttachLunchBox(root, options, objects.hinge);
    AddBoxFeedback(root, model, objects.overflows);
  });
}

LidHinge BuildLid(engine::Transform* t, const BoxModel& model, const std::string& pathFromAnimator) {
  const float w = model.inner.x, d = model.inner.y, h = model.wallHeight, k = kWallThickness;
  // Built shut; the box's animator swings "Lid" up about its back edge.
  const float lidThickness = 0.08f;
  const engine::Vector3 lidSize{w + 2.6f * k, lidThickness, d + 2.6f * k};
  engine::GameObject* lid = Child(t, "Lid", {0, h + lidThickness * 0.5f, 0}, TagsAndLayers::LunchBox);
  AddRenderer(lid, engine::Mesh::SharedRoundedBox(lidSize, lidThickness * 0.45f, 3), Flat(model.lid));
  // The lid is only tapped, never pushed against: a trigger keeps it from shoving the food.
  AddBox(lid, lidSize, true);
  lid->AddComponent<game::LunchBoxPart>()->m_Part = game::LunchBoxParts::LidBody;
  lid->AddComponent<game::LunchBoxMesh>()->colorRole = game::LunchBoxColorRole::Lid;
  engine::GameObject* lock = Child(lid->GetTransform(), "LidLock", {0, -0.02f, -lidSize.z * 0.5f}, TagsAndLayers::LunchBox);
  AddRenderer(lock, engine::Mesh::SharedRoundedBox({0.3f, 0.12f, 0.06f}, 0.025f, 3), Flat(model.body));
  AddBox(lock, {0.3f, 0.12f, 0.06f}, true);
  lock->AddComponent<game::LunchBoxPart>()->m_Part = game::LunchBoxParts::LidLock;
  lock->AddComponent<game::LunchBoxMesh>()->colorRole = game::LunchBoxColorRole::Accent;
  LidHinge hinge;
  hinge.lidPath = pathFromAnimator;
  hinge.closedPosition = lid->GetTransform()->GetLocalPosition();
  hinge.depth = lidSize.z;
  return hinge;
}

LidHinge BuildBoxShell(engine::GameObject& root, const BoxModel& model) {
  engine::Transform* t = root.GetTransform();
  BuildFloorAndWalls(t, model);
  BuildDividers(t, model, 0);
  return BuildLid(t, model, "Lid");
}

BoxObjects BuildBoxFloor(engine::GameObject& floorRoot, const BoxModel& model, int layer) {
  BoxObjects out;
  out.root = &floorRoot;
  engine::Transform* t = floorRoot.GetTransform();
  BuildFloorAndWalls(t, model);
  BuildDividers(t, model, layer);
  BuildPlacementSpots(t, model, layer);
  BuildJudges(t, model, layer, out);
  return out;
}

BoxObjects BuildBoxModel(engine::GameObject& root, const BoxModel& model) {
  BoxObjects out = BuildBoxFloor(root, model, 0);
  out.hinge = BuildLid(root.GetTransform(), model, "Lid");
  if (engine::Transform* spots = root.GetTransform()->Find("Placements")) {
    out.placements = spots->GetGameObject()->AddComponent<game::PlacementsHandler>();
  }
  return out;
}

}  // namespace content
