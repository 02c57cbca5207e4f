/*
 * Assembles two groups of scene objects from primitive meshes and box models, adding the game
 * components and filling in their references on the way. BuildShowcaseShelf walks the default box
 * models, gives each one it keeps the next spot on the boards, and hands the finished, inactive
 * model to the collection on the shelf's root. BuildShowCaseSet makes the character before the
 * place points, because each point stores a pointer to it. Both create their objects in the
 * current World and share one helper for plain coloured pieces.
 */
#include "content/customization/ShowcaseShelf.h"

#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxModel.h"
#include "content/customization/BoxColors.h"
#include "content/customization/BoxDecoration.h"
#include "engine/anim/Animator.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/SoundPart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/customization/ColorSetter.h"
#include "game/customization/LunchBoxPopColorAnimate.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/showcase/LunchBoxCollection.h"
#include "game/showcase/LunchBoxPlaceOffset.h"
#include "game/showcase/LunchBoxPlacePoint.h"
#include "game/showcase/ShowCaseCharacter.h"
#include "game/showcase/ShowCaseSet.h"

namespace content {

using engine::Vector3;

namespace {

// Makes a fresh material on each call, named after the object, so two pieces of the same colour
// still hold separate materials even when their mesh is shared. The position is local to the
// parent.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          Vector3 at, engine::Color color) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  object->GetTransform()->SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(name, color));
  return object;
}

constexpr float kShelfZ = 1.9f;
// Height at which the lower row of models stands; the boards are placed from it, so raising it
// moves models and boards together.
constexpr float kLowerTier = 0.95f;
constexpr float kTierStep = 0.7f;
constexpr int kModelsPerTier = 4;
constexpr float kModelStep = 0.75f;

// Fills a tier from left to right, then moves up, with the columns centred on x = 0. Index 5 is
// tier 1, column 1: x = (1 - 1.5) * 0.75 = -0.375 and y = 0.95 + 0.7 = 1.65. Only two boards are
// built, so the index has to stay below 8 for a model to have a board under it.
Vector3 SpotOnShelf(int index) {
  const int tier = index / kModelsPerTier;
  const int column = index % kModelsPerTier;
  return {(static_cast<float>(column) - (kModelsPerTier - 1) * 0.5f) * kModelStep, kLowerTier + tier * kTierStep,
          kShelfZ};
}

}  // namespace

std::string ShelfModelName(game::LunchBoxType type) { return "Shelf_" + game::ToString(type); }

engine::GameObject* BuildShowcaseShelf(engine::Transform* parent) {
  engine::GameObject* root = engine::World::Current().CreateGameObject(kShelfName, parent);
  auto* collection = root->AddComponent<game::LunchBoxCollection>();
  engine::GameObject* stand = engine::World::Current().CreateGameObject(kShelfStandName, root->GetTransform());
  // The boards, sides and models all hang under the stand rather than the root, so switching the
  // stand leaves the object that carries the collection active.
  collection->enabler = stand;
  engine::Transform* t = stand->GetTransform();
  const engine::Color wood = engine::Color::Hex(0xE9C39B);
  // Four steps of 0.75 plus a margin of 0.3 give 3.3, and the side panels are centred on the two
  // ends at x = -1.65 and 1.65.
  const float width = kModelsPerTier * kModelStep + 0.3f;
  for (int tier = 0; tier < 2; ++tier) {
    // Lowered by 0.03, half the board's thickness, so its top face lies at the height where the
    // models stand.
    engine::GameObject* board = Solid("ShelfBoard", t, engine::Mesh::SharedRoundedBox({width, 0.06f, 0.55f}, 0.025f),
                                      {0.0f, kLowerTier - 0.03f + tier * kTierStep, kShelfZ}, wood);
    // The lower board is a shade lighter, so the two tiers read apart.
    if (tier == 0) board->AddComponent<game::ColorSetter>()->color = engine::Color::Hex(0xF1D2B0);
  }
  for (float side : {-1.0f, 1.0f}) {
    Solid("ShelfSide", t, engine::Mesh::SharedRoundedBox({0.07f, 1.6f, 0.55f}, 0.03f),
          {side * width * 0.5f, kLowerTier + 0.1f, kShelfZ}, wood);
  }

  // Counts placed models, not visited ones: the skip below comes before the increment, so a
  // left-out model leaves no gap in the row.
  int index = 0;
  for (const BoxModel& model : BoxModels::Default().Models()) {
    if (model.model == game::LunchBoxType::LunchBox9) continue;  // the stacked box has no shelf pose
    engine::GameObject* box =
        engine::World::Current().CreateGameObject(ShelfModelName(model.model), t);
    box->GetTransform()->SetLocalPosition(SpotOnShelf(index++));
    box->GetTransform()->SetLocalScale(Vector3(kShelfModelScale));
    BuildBoxShell(*box, model);
    auto* data = box->AddComponent<game::LunchBoxData>();
    data->Type = model.model;
    // A shelf model only tells the shelf its type: enabled, its data would announce the model to
    // the camera and reframe the shot around a box standing on the shelf.
    data->SetEnabled(false);
    AddBoxDecoration(*box, true);
    box->AddComponent<game::LunchBoxPlaceOffset>();
    box->SetActive(false);
    // Added in the same order as the spots were given out, so the model at position i of the list
    // stands at SpotOnShelf(i).
    collection->allLunchBoxes.emplace_back(box);
  }
  return root;
}

void BuildShowCaseSet(engine::Transform* showcaseRoom) {
  engine::GameObject* set = engine::World::Current().CreateGameObject("ShowCaseSet", showcaseRoom);
  set->AddComponent<game::ShowCaseSet>();
  engine::GameObject* friendObject = Solid("ShowCaseCharacter", set->GetTransform(), engine::Mesh::Capsule(0.35f, 1.4f),
                                           {0.0f, -0.3f, 1.6f}, engine::Color::Hex(0xFFD9C2));
  auto* character = friendObject->AddComponent<game::ShowCaseCharacter>();
  friendObject->AddComponent<engine::Animator>();
  auto* cheer = engine::World::Current().CreateGameObject("HappyReaction_FB", friendObject->GetTransform())
                    ->AddComponent<engine::Feedback>();
  cheer->AddPart<engine::SoundPart>("success", 0.8f);
  cheer->AddPart<engine::ConfettiPart>();
  character->happyReaction_FB = cheer;
  // The room's window display: a box that keeps trying on every colour.
  if (const BoxModel* model = BoxModels::Default().Find(game::LunchBoxType::LunchBox1)) {
    // Built only when the default models contain this type; otherwise the room simply has no
    // display box.
    engine::GameObject* display = engine::World::Current().CreateGameObject("ColorTeaserBox", set->GetTransform());
    display->GetTransform()->SetLocalPosition({1.8f, 0.0f, 2.2f});
    display->GetTransform()->SetLocalScale(Vector3(0.6f));
    BuildBoxShell(*display, *model);
    display->AddComponent<game::LunchBoxPopColorAnimate>()->lbColorDataSO = DefaultBoxColorData();
  }
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* spot = engine::World::Current().CreateGameObject("LunchBoxPlacePoint_" + std::to_string(i),
                                                                         set->GetTransform());
    spot->GetTransform()->SetLocalPosition({-1.6f + 1.6f * static_cast<float>(i), 0.0f, 0.6f});
    auto* trigger = spot->AddComponent<engine::BoxCollider>();
    // The points are 1.6 apart and each trigger is 1.2 wide, which leaves 0.4 between neighbours
    // so that their volumes don't overlap.
    trigger->SetSize({1.2f, 0.4f, 1.0f});
    trigger->SetTrigger(true);
    spot->AddComponent<game::LunchBoxPlacePoint>()->showCaseCharacter = character;
  }
}

}  // namespace content
