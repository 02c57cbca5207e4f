#include "content/foods/FoodPrefabs.h"

#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemCollision.h"
#include "game/placement/PlacementProjection.h"
#include "game/placement/PlacementProjector.h"
#include "game/placement/TagsAndLayers.h"

#include <string>

namespace content {
namespace {

using game::TagsAndLayers;

engine::Vector3 RootScale(const FoodRecord& record) {
  return {1.0f, record.data->CanStack ? kStackableScaleY : 1.0f, 1.0f};
}

// The look is authored in world units; a child undoes the root's scale so it keeps them.
engine::GameObject* AddLook(engine::GameObject& root, const FoodRecord& record, FoodLookStyle style) {
  const engine::Vector3 scale = RootScale(record);
  engine::GameObject* look = engine::World::Current().CreateGameObject("Look", root.GetTransform());
  look->SetLayer(root.GetLayer());
  look->GetTransform()->SetLocalScale({1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z});
  BuildFoodLook(*look, record.look, style);
  return look;
}

// A food pops into view where it is dropped. Only its look swells: the root's scale is what a
// spot measures its stack by, and the collider keeps its size.
void AddPopIn(engine::GameObject& root, engine::GameObject& look, game::FoodItem& food) {
  auto* popIn = root.AddComponent<engine::Feedback>();
  popIn->AddPart<engine::ScalePunchPart>(look.GetTransform(), engine::Vector3(kPopInSwell), kPopInSeconds);
  food.foodEnabled_FB = popIn;
}

// A box around the look, in the root's own (scaled) units.
engine::BoxCollider* AddBounds(engine::GameObject& root, const FoodRecord& record, float shrink) {
  const engine::Vector3 scale = RootScale(record);
  const engine::Vector3 size = record.look.size * shrink;
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->SetSize(size / scale);
  collider->SetCenter({0.0f, record.look.size.y * 0.5f / scale.y, 0.0f});
  return collider;
}

game::FoodItem* AddFoodItem(engine::GameObject& root, const FoodRecord& record) {
  auto* food = root.AddComponent<game::FoodItem>();
  food->SetData(record.data);
  return food;
}

std::string NameOf(const char* prefix, const FoodRecord& record) {
  return std::string(prefix) + std::string(game::ToString(record.data->Type));
}

}  // namespace

engine::Prefab FoodPrefab(const FoodRecord& record) {
  return engine::Prefab(NameOf("Food_", record), [record](engine::GameObject& root) {
    root.SetLayer(TagsAndLayers::Layer(TagsAndLayers::FoodItem));
    root.GetTransform()->SetLocalScale(RootScale(record));
    engine::GameObject* look = AddLook(root, record, FoodLookStyle::Solid);
    AddBounds(root, record, 1.0f);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.2f);
    body->SetKinematic(true);  // hangs where it was spawned until the placer lets it fall
    body->SetDrag(0.5f);
    body->SetAngularDrag(2.0f);
    root.AddComponent<game::FoodItemCollision>();
    AddPopIn(root, *look, *AddFoodItem(root, record));
  });
}

engine::Prefab DisplayCopyPrefab(const FoodRecord& record) {
  return engine::Prefab(NameOf("Copy_", record), [record](engine::GameObject& root) {
    root.GetTransform()->SetLocalScale(RootScale(record));
    AddLook(root, record, FoodLookStyle::Solid);
    AddFoodItem(root, record);
  });
}

engine::Prefab GhostPrefab(const FoodRecord& record) {
  return engine::Prefab(NameOf("Ghost_", record), [record](engine::GameObject& root) {
    root.SetLayer(TagsAndLayers::Layer(TagsAndLayers::IgnoreRaycast));
    root.GetTransform()->SetLocalScale(RootScale(record));
    AddLook(root, record, FoodLookStyle::Ghost);
    // A little smaller than the food, so a ghost in the middle of a compartment clears its walls.
    AddBounds(root, record, 0.9f)->SetTrigger(true);
    AddFoodItem(root, record);
    if (record.mode == PlacementMode::Free) {
      root.AddComponent<game::PlacementProjection>();
    } else {
      root.AddComponent<game::PlacementProjector>();
    }
  });
}

}  // namespace content
