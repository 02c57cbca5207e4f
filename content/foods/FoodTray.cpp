/*
 * Turns a list of wanted food kinds into a scrollable tray with its own camera. Each accepted kind
 * becomes one set under the strip, made of a plate, a hidden rim and a pile of display copies,
 * with the components that animate, scroll and identify it. Sets are built before the strip's
 * collider and the camera framing, since both are sized by how many sets were accepted. The
 * level's setting comes last and ties strip, camera and scroll hint together.
 */
#include "content/foods/FoodTray.h"

#include "content/foods/FoodPrefabs.h"
#include "content/foods/TrayCameraFraming.h"
#include "content/foods/TrayScrollHint.h"
#include "content/foods/TraySetAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/placement/TagsAndLayers.h"
#include "game/placement/Yoffset.h"
#include "game/ui/ThreeDScrollBar.h"
#include "game/ui/ThreeDScrollElement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {
namespace {

using game::TagsAndLayers;

// Plate, rim, set collider and the framing's reach all derive from this, so they change size
// together.
constexpr float kSlot = 0.9f;       // a set's square on the strip
// Limits one copy, not the pile: a round copy 0.55 wide, pushed out by 0.12, reaches 0.395 from
// the pile's middle, still inside the plate's half width of 0.4275.
constexpr float kPileFit = 0.55f;   // a copy's largest floor extent on the tray

engine::GameObject* Child(engine::Transform* parent, const std::string& name, std::string_view layer) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  object->SetLayer(TagsAndLayers::Layer(layer));
  return object;
}

// Each call makes its own material, so changing one plate's colour leaves the others alone.
engine::MeshRenderer* AddPlate(engine::GameObject* object, engine::Vector3 size, engine::Color color) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(engine::Mesh::SharedRoundedBox(size, std::min(size.x, size.y) * 0.2f, 3));
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("tray", color));
  renderer->SetCastShadows(false);
  return renderer;
}

// A warm rim around the plate, lit while the set is selected; it sits just behind the plate, so
// only its edge shows.
void AddSelectedRim(engine::GameObject* set) {
  engine::GameObject* rim = Child(set->GetTransform(), kTrayRimName, TagsAndLayers::ThreeDScroolBarElements);
  rim->GetTransform()->SetLocalPosition({0, 0, 0.47f});
  // The plate is 0.855 wide and this comes to 0.935, so 0.04 of rim shows on each side.
  const float edge = kSlot * 0.95f + 0.08f;
  auto material = std::make_shared<engine::Material>("tray rim", engine::Color::Hex(0xFFB545));
  material->SetEmission(engine::Color::Hex(0x7A4A10));
  // The white material is replaced at once, because AddPlate takes a colour but no emission.
  AddPlate(rim, {edge, edge, 0.04f}, engine::Color::White())->SetSharedMaterial(std::move(material));
  rim->SetActive(false);
}

// The copies lie in a loose pile tipped towards the tray camera, so flat foods show their tops.
void AddPile(engine::GameObject* set, const FoodRecord& record, int count) {
  engine::GameObject* pile = Child(set->GetTransform(), kTrayPileName, TagsAndLayers::ThreeDScroolBarElements);
  pile->GetTransform()->SetLocalPosition(kTrayPileRest);
  // This turns the pile's up axis to about (0, 0.5, -0.87), mostly towards the camera, which
  // stands at negative z.
  pile->GetTransform()->SetLocalEulerAngles({-60.0f, 0, 0});
  const engine::Vector3 size = record.look.size;
  // Foods are only ever shrunk. A look 1.1 wide, 0.4 tall and 0.8 deep gives min(1, 0.5, 1.5), so
  // it is drawn at half size.
  const float fit = std::min({1.0f, kPileFit / std::max(size.x, size.z), 0.6f / size.y});
  const engine::Prefab copyPrefab = DisplayCopyPrefab(record);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = copyPrefab.Build();
    copy->GetTransform()->SetParent(pile->GetTransform(), false);
    // The first copy lies in the middle and the others on a ring around it. Steps of 2.4 radians,
    // about 137 degrees, keep neighbours apart: copy 1 lands near (-0.09, 0.08), copy 2 near
    // (0.01, -0.12).
    const float angle = 2.4f * static_cast<float>(i);
    const float radius = i == 0 ? 0.0f : 0.12f;
    copy->GetTransform()->SetLocalPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    copy->GetTransform()->SetLocalEulerAngles({0, 37.0f * static_cast<float>(i), 0});
    const engine::Vector3 s = copy->GetTransform()->GetLocalScale();
    // Multiplies the prefab's scale instead of replacing it. A stackable copy's root is 0.2 high
    // and its look undoes that with 5, so a plain uniform scale here would stretch the food
    // fivefold.
    copy->GetTransform()->SetLocalScale(s * fit);
    copy->AddComponent<game::Yoffset>();
  }
}

}  // namespace

TrayObjects BuildFoodTray(engine::Transform* parent, const std::vector<TraySet>& sets,
                          const FoodCatalogue& catalogue, engine::Vector3 position) {
  engine::World& world = engine::World::Current();
  TrayObjects out;
  out.root = world.CreateGameObject("LevelFoodSetting", parent);
  out.root->GetTransform()->SetPosition(position);

  engine::GameObject* cameraObject = Child(out.root->GetTransform(), "TrayCamera", TagsAndLayers::Default);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // Half the view's height. TrayCameraFraming reads it in Start as the smallest size it may use,
  // so raising it also zooms out short trays.
  camera->SetOrthographicSize(0.6f);
  camera->SetRect(kTrayViewport);
  camera->SetDepth(10.0f);
  // Clearing depth alone keeps the picture already drawn behind the tray.
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  // DisplayCopyPrefab sets no layer on its copies, so taking Default out of this mask could hide
  // the foods while their plates stay visible.
  camera->SetCullingMask(TagsAndLayers::Mask(TagsAndLayers::ThreeDScroolBarElements) |
                         TagsAndLayers::Mask(TagsAndLayers::ThreeDScrollBar) | TagsAndLayers::Mask(TagsAndLayers::Default));
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(20.0f);
  // x is set by the framing, from the screen's shape.
  cameraObject->GetTransform()->SetLocalPosition({0.0f, -0.1f, -6.0f});
  out.camera = camera;

  engine::GameObject* strip = Child(out.root->GetTransform(), "ThreeDScrollBar", TagsAndLayers::ThreeDScrollBar);
  strip->SetTag(std::string(TagsAndLayers::Tag_3DScrollBar));
  out.strip = strip->AddComponent<game::ThreeDScrollBar>();
  out.strip->threeDScrollCamera = camera;

  const auto selection = MakeTraySetController();
  for (const TraySet& wanted : sets) {
    const FoodRecord* record = catalogue.Find(wanted.type);
    // A bad entry costs only its own set. A kind listed twice is not merged and gets two sets.
    if (record == nullptr || wanted.count < 1) {
      engine::Log::Error("food tray: no set for {} x{}", game::ToString(wanted.type), wanted.count);
      continue;
    }
    engine::GameObject* set = Child(strip->GetTransform(), "FoodItemSet_" + std::string(game::ToString(wanted.type)),
                                    TagsAndLayers::Default);
    set->SetTag(std::string(TagsAndLayers::Tag_FoodItemSet));
    auto* box = set->AddComponent<engine::BoxCollider>();
    box->SetSize({kSlot, kSlot, kSlot});
    engine::GameObject* plate = Child(set->GetTransform(), "Plate", TagsAndLayers::ThreeDScroolBarElements);
    plate->GetTransform()->SetLocalPosition({0, 0, 0.45f});
    AddPlate(plate, {kSlot * 0.95f, kSlot * 0.95f, 0.05f}, engine::Color::Hex(0xFFF8F0));
    AddSelectedRim(set);
    AddPile(set, *record, wanted.count);
    set->AddComponent<engine::Animator>()->SetController(selection);
    set->AddComponent<game::ThreeDScrollElement>();
    // This list and out.sets grow in the same pass, so an index means the same set in both, and
    // skipped entries leave no gap.
    out.strip->threeDScrollElements.emplace_back(set->GetComponent<game::ThreeDScrollElement>());
    out.sets.push_back(set->AddComponent<game::FoodItemSet>());
  }

  // The strip's own collider catches scrolls along the whole row.
  const float length = std::max(1.0f, static_cast<float>(out.sets.size())) + 2.0f;
  auto* stripBox = strip->AddComponent<engine::BoxCollider>();
  // Three sets give a length of 5 and a box 10 wide; an empty tray still gets 6. At 0.3 deep it
  // lies behind the front faces of the 0.9 deep set boxes, so a ray from the camera meets a set
  // first.
  stripBox->SetSize({length * 2.0f, 1.2f, 0.3f});
  out.strip->boxCollider = stripBox;

  auto* framing = cameraObject->AddComponent<TrayCameraFraming>();
  framing->strip = out.strip;
  // Counts the sets built, not those asked for; otherwise skipped entries would make the framing
  // leave room for tiles that do not exist.
  framing->setCount = static_cast<int>(out.sets.size());
  framing->setReach = kSlot * 0.5f + 0.05f;

  out.setting = out.root->AddComponent<game::LevelFoodSetting>();
  out.setting->threeDScrollBar = strip;
  out.setting->scrollBarCam = camera;
  // The hint gets the camera's own viewport, so it stays over the tray if that rectangle changes.
  out.setting->tutorial_ScrollGobj = BuildTrayScrollHint(out.root->GetTransform(), kTrayViewport);
  return out;
}

}  // namespace content
