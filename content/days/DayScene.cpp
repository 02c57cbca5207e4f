#include "content/days/DayScene.h"

#include "content/camera/CameraRig.h"
#include "content/days/DayLights.h"
#include "content/days/DayMusic.h"
#include "content/lunchbox/LunchBoxPrefab.h"
#include "content/ui/ChannelPanels.h"
#include "content/unlocks/DayUnlocks.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/LevelManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/VoskGameManager.h"

#include <fmt/format.h>

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* MakeSolid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                      Vector3 position, engine::Color color) {
  GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  object->GetTransform()->SetLocalPosition(position);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(name, color));
  return object;
}

// A warm kitchen corner: floor, back wall, counter and the table the boxes stand on.
GameObject* BuildKitchen() {
  GameObject* room = engine::World::Current().CreateGameObject("Environment");
  engine::Transform* t = room->GetTransform();
  MakeSolid("Floor", t, engine::Mesh::Box({14.0f, 0.2f, 14.0f}), {0.0f, -1.1f, 2.0f}, {0.93f, 0.82f, 0.72f, 1.0f});
  MakeSolid("BackWall", t, engine::Mesh::Box({14.0f, 8.0f, 0.2f}), {0.0f, 2.8f, 4.5f}, {0.99f, 0.90f, 0.84f, 1.0f});
  MakeSolid("Counter", t, engine::Mesh::RoundedBox({6.0f, 1.0f, 1.2f}, 0.1f), {0.0f, 0.2f, 3.6f},
            {0.78f, 0.88f, 0.95f, 1.0f});
  MakeSolid("Shelf", t, engine::Mesh::RoundedBox({3.0f, 0.12f, 0.5f}, 0.04f), {-1.5f, 2.6f, 4.2f},
            {0.96f, 0.80f, 0.62f, 1.0f});
  // Jars on the shelf and a window over the counter, so the wall behind the box is a kitchen.
  const engine::Color jars[] = {engine::Color::Hex(0xF7A9C4), engine::Color::Hex(0x9FDCC0), engine::Color::Hex(0xFFE39A)};
  for (int i = 0; i < 3; ++i) {
    MakeSolid("Jar", t, engine::Mesh::Cylinder(0.2f, 0.5f), {-2.5f + 0.7f * static_cast<float>(i), 2.92f, 4.2f}, jars[i]);
  }
  MakeSolid("WindowFrame", t, engine::Mesh::RoundedBox({2.2f, 1.6f, 0.1f}, 0.08f), {1.3f, 2.6f, 4.38f},
            {1.0f, 0.97f, 0.92f, 1.0f});
  MakeSolid("WindowPane", t, engine::Mesh::RoundedBox({1.9f, 1.3f, 0.05f}, 0.05f), {1.3f, 2.6f, 4.32f},
            {0.72f, 0.87f, 0.97f, 1.0f});
  MakeSolid("WindowBar", t, engine::Mesh::Box({0.08f, 1.3f, 0.06f}), {1.3f, 2.6f, 4.28f}, {1.0f, 0.97f, 0.92f, 1.0f});
  MakeSolid("CounterTop", t, engine::Mesh::RoundedBox({6.2f, 0.12f, 1.35f}, 0.05f), {0.0f, 0.76f, 3.58f},
            {0.96f, 0.84f, 0.70f, 1.0f});
  for (int i = 0; i < 4; ++i) {
    MakeSolid("CounterHandle", t, engine::Mesh::RoundedBox({0.5f, 0.07f, 0.06f}, 0.03f),
              {-2.25f + 1.5f * static_cast<float>(i), 0.5f, 2.97f}, {0.98f, 0.96f, 0.93f, 1.0f});
  }
  // The box's inside floor is at the origin and its base slab below it, so the cloth lies under
  // that slab; level with the inside floor it would cover it.
  GameObject* table = MakeSolid("Table", t, engine::Mesh::RoundedBox({4.4f, 0.16f, 3.2f}, 0.07f), {0.0f, -0.2f, -0.6f},
                                {0.95f, 0.83f, 0.68f, 1.0f});
  table->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->SetGrain(1.0f);
  MakeSolid("TableCloth", t, engine::Mesh::RoundedBox({2.6f, 0.02f, 2.0f}, 0.01f), {0.0f, -0.11f, 0.0f},
            {0.80f, 0.92f, 0.86f, 1.0f});
  return room;
}

GameObject* DefaultBox(const MiniLevelDescription& level, int position, engine::Transform* parent) {
  LunchBoxOptions options;
  options.type = level.box;
  options.jumpToOpen = level.jumpToOpen;
  options.isPopperBox = level.popperBox;
  engine::Prefab prefab = PlainLunchBoxPrefab(fmt::format("{}_{}", game::ToString(level.box), position), options);
  GameObject* box = prefab.Build();
  box->GetTransform()->SetParent(parent, false);
  return box;
}

GameObject* DefaultItemSetting(const MiniLevelDescription&, int position, engine::Transform* parent) {
  return engine::World::Current().CreateGameObject(fmt::format("FoodSetting_{}", position), parent);
}

}  // namespace

game::LevelManager* BuildDayScene(const DayDescription& day, const DaySceneHooks& hooks) {
  engine::World& world = engine::World::Current();
  GameObject* kitchen = BuildKitchen();
  GameObject* showcase = world.CreateGameObject("ShowcaseEnvironment");
  MakeSolid("ShowcaseFloor", showcase->GetTransform(), engine::Mesh::Box({14.0f, 0.2f, 14.0f}), {0.0f, -1.1f, 2.0f},
            {0.84f, 0.90f, 0.98f, 1.0f});
  showcase->SetActive(false);
  auto* environment = world.CreateGameObject("EnvironmentManager")->AddComponent<game::EnvironmentManager>();
  environment->environment1 = kitchen;
  environment->schoolenvironment1 = showcase;

  GameObject* spotLight = BuildDayLights();
  BuildCameraRig(nullptr, spotLight);
  auto* channelPanels = world.CreateGameObject("VoskGameManager")->AddComponent<game::VoskGameManager>();
  BuildChannelPanels(*channelPanels);
  BuildDayMusic(*channelPanels);

  BuildDayUnlocks(day);

  GameObject* managerObject = world.CreateGameObject(kLevelManagerName);
  auto* manager = managerObject->AddComponent<game::LevelManager>();
  GameObject* boxes = world.CreateGameObject("LunchBoxes");
  GameObject* settings = world.CreateGameObject("FoodSettings");
  const auto& buildBox = hooks.buildBox ? hooks.buildBox : DefaultBox;
  const auto& buildSetting = hooks.buildItemSetting ? hooks.buildItemSetting : DefaultItemSetting;

  int position = 0;
  for (const MiniLevelDescription& description : day.miniLevels) {
    game::MiniLevel level;
    level.levelType = description.type;
    level.themeLevelName = description.themeLevelName;
    level.SetSpecialLevelName(description.specialLevelName);
    level.isRvOnlyPlayed = description.isRvOnlyPlayed;
    if (GameObject* box = buildBox(description, position, boxes->GetTransform())) {
      box->SetActive(false);
      level.LunchBox = box->GetComponent<game::LunchBox>();
    }
    if (GameObject* setting = buildSetting(description, position, settings->GetTransform())) {
      setting->SetActive(false);
      level.ItemSetting = setting;
    }
    manager->miniLevels.push_back(level);
    ++position;
  }
  return manager;
}

}  // namespace content
