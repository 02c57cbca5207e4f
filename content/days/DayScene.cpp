/*
 * Assembles a day scene in the current world in one pass: surroundings first, then lights and
 * camera, the channel holder, the unlocks, and last the LevelManager with its mini levels. Each
 * description becomes one MiniLevel whose box and food setting come from the hooks or from the
 * plain defaults here. Boxes and settings are left inactive, and the manager's list keeps the
 * order of the day file.
 */
#include "content/days/DayScene.h"

#include "content/camera/CameraRig.h"
#include "content/customization/ShowcaseShelf.h"
#include "content/days/DayLights.h"
#include "content/days/DayMusic.h"
#include "content/kitchen/KitchenScenery.h"
#include "content/kitchen/KitchenUpgradePanel.h"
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

// Makes a new material for each call, so recolouring one solid leaves the others alone. The
// position is local to `parent`.
GameObject* MakeSolid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                      Vector3 position, engine::Color color) {
  GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  object->GetTransform()->SetLocalPosition(position);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(name, color));
  return object;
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
  const KitchenScenery kitchen = BuildKitchenScenery();
  BuildKitchenUpgradePanel(kitchen);
  GameObject* showcase = world.CreateGameObject("ShowcaseEnvironment");
  MakeSolid("ShowcaseFloor", showcase->GetTransform(), engine::Mesh::Box({14.0f, 0.2f, 14.0f}), {0.0f, -1.1f, 2.0f},
            {0.84f, 0.90f, 0.98f, 1.0f});
  BuildShowCaseSet(showcase->GetTransform());
  // The showcase is built in full and then switched off, so the day starts in the kitchen while
  // EnvironmentManager holds both surroundings.
  showcase->SetActive(false);
  auto* environment = world.CreateGameObject("EnvironmentManager")->AddComponent<game::EnvironmentManager>();
  environment->environment1 = kitchen.root;
  environment->schoolenvironment1 = showcase;

  // The spot has to exist before the camera rig, which takes it as an argument.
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
  // A hook and its default differ in type, so each choice creates a std::function, and the const
  // reference keeps that temporary alive to the end of the function. An unset hook selects the
  // default.
  const auto& buildBox = hooks.buildBox ? hooks.buildBox : DefaultBox;
  const auto& buildSetting = hooks.buildItemSetting ? hooks.buildItemSetting : DefaultItemSetting;

  int position = 0;
  for (const MiniLevelDescription& description : day.miniLevels) {
    game::MiniLevel level;
    level.levelType = description.type;
    level.themeLevelName = description.themeLevelName;
    level.SetSpecialLevelName(description.specialLevelName);
    level.isRvOnlyPlayed = description.isRvOnlyPlayed;
    // A hook may return null: the level then keeps its default LunchBox or ItemSetting but is
    // still added, so an index in miniLevels always equals the position in the day. Objects are
    // switched off here whatever state the hook left them in.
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
