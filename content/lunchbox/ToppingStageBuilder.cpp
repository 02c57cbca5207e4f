/*
 * Builds the stage on which a filled box gets its toppings: a hanging shaker, the panel that works
 * it, and a holder for what falls. The shake control and the OK button both refer to one
 * ToppingPlacer on the shaker. While the placer's shake bool holds, the animator repeats the shake
 * clip, whose event calls SpawnTopping on that placer, which has been given the spawn points, the
 * chip prefab and the holder. AddToppingStage does the wiring and leaves the stage switched off,
 * to be shown through the box's ToppingSetting.
 */
#include "content/lunchbox/ToppingStageBuilder.h"

#include "content/foods/FoodTray.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/placement/TagsAndLayers.h"
#include "game/toppings/ToppingButton.h"
#include "game/toppings/ToppingItem.h"
#include "game/toppings/ToppingPlacer.h"
#include "game/toppings/ToppingPlacerMovement.h"
#include "game/toppings/ToppingSetting.h"
#include "game/toppings/ToppingShakeControl.h"

#include <string>

namespace content {
namespace {

using engine::Vector3;

// Cap down and tipped well over, top away from the camera, the way a shaker is held to pour.
const Vector3 kShakerTilt{65.0f, 0.0f, 0.0f};

// Takes a ready material, so several pieces can share one: the chips and the holes use the same,
// as do the cap and the knob.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          Vector3 at, std::shared_ptr<engine::Material> material) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  object->GetTransform()->SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::move(material));
  return object;
}

engine::Prefab ChocoChipPrefab() {
  // Mesh and material are static, so the many chips of a box share one of each. This is also why
  // the builder below needs no capture: the statics outlive this call.
  static const auto chocolate = std::make_shared<engine::Material>("ChocoChip", engine::Color::Hex(0x5C3A21));
  static const auto mesh = engine::Mesh::Cone(0.045f, 0.05f, 10);
  return engine::Prefab("ChocoChip", [](engine::GameObject& root) {
    root.SetLayer(game::TagsAndLayers::Layer(game::TagsAndLayers::IgnoreRaycast));
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(chocolate);
    // A small sphere stands in for the cone, a simpler shape for bodies that are dropped three at
    // a time.
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.03f);
    root.AddComponent<engine::Rigidbody>()->SetMass(0.01f);
    root.AddComponent<game::ToppingItem>()->Type = game::ToppingType::ChocoChip;
  });
}

// A round jar with a holed cap, hung over the box and tipped over so it reads as a shaker from
// above. The animator rocks its "Body".
engine::GameObject* BuildShaker(engine::Transform* stage, float hangHeight) {
  // The moving part is the child "Body", while this outer object stays upright. The spawn points
  // are attached to the outer object, so rocking the jar does not swing them about.
  engine::GameObject* shaker = engine::World::Current().CreateGameObject("ToppingShaker", stage);
  shaker->GetTransform()->SetLocalPosition({0.0f, hangHeight, 0.25f});
  engine::Transform* body = engine::World::Current().CreateGameObject("Body", shaker->GetTransform())->GetTransform();
  // The same tilt as the still clip holds and the shake swings about, so the shaker does not jump
  // when the animator takes over.
  body->SetLocalEulerAngles(kShakerTilt);
  const auto glass = std::make_shared<engine::Material>("ShakerJar", engine::Color::Hex(0xFFF0F6, 0.85f));
  // Lets the chips show through the jar. Their cylinder is smaller in both measures, 0.19 by 0.28
  // against 0.22 by 0.55, so it does not poke through the glass.
  glass->SetTransparent(true);
  const auto cap = std::make_shared<engine::Material>("ShakerCap", engine::Color::Hex(0xF783AC));
  const auto chips = std::make_shared<engine::Material>("ShakerChips", engine::Color::Hex(0x5C3A21));
  Solid("Jar", body, engine::Mesh::Cylinder(0.22f, 0.55f), {0.0f, 0.33f, 0.0f}, glass);
  Solid("ChipsInside", body, engine::Mesh::Cylinder(0.19f, 0.28f), {0.0f, 0.45f, 0.0f}, chips);
  Solid("Cap", body, engine::Mesh::Cylinder(0.24f, 0.12f), {0.0f, 0.0f, 0.0f}, cap);
  // Three holes at x -0.1, 0 and 0.1. The y of -0.06 is half the cap's height of 0.12, which puts
  // them on its outer face.
  for (int i = 0; i < 3; ++i) {
    Solid("Hole", body, engine::Mesh::Sphere(0.035f), {-0.1f + 0.1f * static_cast<float>(i), -0.06f, 0.0f}, chips);
  }
  Solid("Knob", body, engine::Mesh::Sphere(0.08f), {0.0f, 0.64f, 0.0f}, cap);
  return shaker;
}

// The shake control and the OK button keep the placer's address, so it must live as long as the
// panel; AddToppingStage puts both under the stage.
void BuildPanel(engine::Transform* stage, game::ToppingPlacer& placer) {
  engine::Canvas* canvas = screens::MakeScreenCanvas("ToppingPanel", stage, screens::kChannelPanelsOrder);
  engine::Transform* t = canvas->GetGameObject()->GetTransform();
  // The middle of the tray's strip of the screen, so the three controls share one row where the
  // foods are otherwise offered.
  const float row = kTrayViewport.y + kTrayViewport.height * 0.5f;

  engine::Button* chip = popup::MakeButton(kChocoChipButtonName, t, kChocoChipText, {0.0f, 0.0f}, {300.0f, 150.0f},
                                           popup::palette::Butter);
  screens::Pin(chip, {0.2f, row}, {0.0f, 0.0f});
  // The kind sits on a component of the button itself, so a further topping needs another button
  // with its own type, plus an entry of that type in the placer's data.
  auto* kind = chip->GetGameObject()->AddComponent<game::ToppingButton>();
  kind->toppingType = game::ToppingType::ChocoChip;
  chip->onClick.Add(kind, &game::ToppingButton::Topping_Button_Clicked);

  engine::Image* shake = popup::Panel(kToppingShakeControlName, t, {0.0f, 0.0f}, {320.0f, 150.0f},
                                      popup::palette::Pink, 40.0f);
  screens::Pin(shake, {0.5f, row}, {0.0f, 0.0f});
  shake->SetRaycastTarget(true);  // held, not clicked: the control itself takes the finger
  popup::Label("ToppingShakeText", shake->GetTransform(), kToppingShakeText, {0.0f, 0.0f}, {300.0f, 120.0f}, 44,
               popup::palette::Cocoa, true);
  shake->GetGameObject()->AddComponent<game::ToppingShakeControl>()->toppingPlacer = &placer;

  engine::Button* ok = popup::MakeButton(kToppingOkButtonName, t, kToppingOkText, {0.0f, 0.0f}, {300.0f, 150.0f},
                                         popup::palette::Mint);
  screens::Pin(ok, {0.8f, row}, {0.0f, 0.0f});
  ok->onClick.Add(&placer, &game::ToppingPlacer::ToppingsOk_Button_Clicked);
}

}  // namespace

// The strings here must match other places: "Body" is the child made in BuildShaker, and
// "SpawnTopping" is the event AddToppingStage listens for.
std::shared_ptr<engine::AnimatorController> MakeShakerController() {
  auto still = std::make_shared<engine::AnimationClip>("ShakerStill", 0.1f);
  still->AddEulerCurve("Body", {{0.0f, kShakerTilt}});
  // Tipped over the box, rocked once per shake; the chip leaves at the end of the swing.
  auto shaking = std::make_shared<engine::AnimationClip>("ShakerShake", kShakeSeconds, true);
  // First and last keys are equal, so the repeating clip has no jump at its seam. The swing goes
  // from -16 to 16 degrees and back with keys at 0, 0.15 and 0.3 seconds; the event at half the
  // clip fires at 0.15, when the shaker is at the far side.
  shaking->AddEulerCurve("Body", {{0.0f, kShakerTilt + Vector3(0.0f, 0.0f, -16.0f)},
                                  {kShakeSeconds * 0.5f, kShakerTilt + Vector3(0.0f, 0.0f, 16.0f)},
                                  {kShakeSeconds, kShakerTilt + Vector3(0.0f, 0.0f, -16.0f)}})
      .AddEvent(0.5f, "SpawnTopping");
  auto controller = std::make_shared<engine::AnimatorController>("ToppingShaker");
  controller->AddBool(game::ToppingPlacer::kShakeParameter);
  controller->AddState("Still", still);
  controller->AddState("Shake", shaking);
  controller->AddTransition("Still", "Shake").If(game::ToppingPlacer::kShakeParameter);
  // The bool can drop at any point of a swing, up to 16 degrees off the rest pose, so 0.1 seconds
  // of blending eases the shaker back.
  controller->AddTransition("Shake", "Still").IfNot(game::ToppingPlacer::kShakeParameter).Duration(0.1f);
  return controller;
}

void AddToppingStage(engine::GameObject& box, engine::Vector2 inner, float wallHeight) {
  engine::World& world = engine::World::Current();
  // The holder is a child of the box and not of the stage, so toppings placed in it stay visible
  // when the stage is switched off.
  engine::GameObject* holder = world.CreateGameObject("Toppings", box.GetTransform());
  engine::GameObject* stage = world.CreateGameObject(kToppingStageName, box.GetTransform());
  // Hangs 1.2 above the walls, so walls of 0.42 put the shaker at 1.62.
  engine::GameObject* shaker = BuildShaker(stage->GetTransform(), wallHeight + 1.2f);
  auto* animator = shaker->AddComponent<engine::Animator>();
  animator->SetController(MakeShakerController());
  auto* placer = shaker->AddComponent<game::ToppingPlacer>();
  // Without this listener the shake clip would still play, but its event would not reach the
  // placer and no chip would drop.
  animator->AddEventListener("SpawnTopping", placer, &game::ToppingPlacer::SpawnTopping);
  placer->toppingsHolder = holder->GetTransform();
  placer->data.push_back({game::ToppingType::ChocoChip, ChocoChipPrefab()});
  // Three spouts spread over the floor, so a few shakes sprinkle the whole box.
  const Vector3 spouts[] = {{-inner.x * 0.28f, -0.1f, -inner.y * 0.3f},
                            {0.0f, -0.1f, -0.05f},
                            {inner.x * 0.28f, -0.1f, -inner.y * 0.25f}};
  // The spouts are relative to the shaker, which itself hangs at z 0.25. For an inner floor of 1.5
  // by 1.0 they lie at x -0.42, 0 and 0.42, and at z -0.05, 0.2 and 0 as seen from the stage.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* point = world.CreateGameObject("SpawnPoint_" + std::to_string(i), shaker->GetTransform());
    point->GetTransform()->SetLocalPosition(spouts[i]);
    placer->spawnPoints.push_back(point->GetTransform());
  }
  shaker->AddComponent<game::ToppingPlacerMovement>();
  BuildPanel(stage->GetTransform(), *placer);
  // Switched off last, once the shaker and panel are complete. ToppingSetting goes on the box,
  // outside the stage, so it stays active and can turn the stage on.
  stage->SetActive(false);
  box.AddComponent<game::ToppingSetting>()->canvas_Gobj = stage;
}

}  // namespace content
