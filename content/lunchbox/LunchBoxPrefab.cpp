/*
 * Assembles a lunch box in two steps that PlainLunchBoxPrefab runs in order on a fresh root:
 * BuildPlainBoxModel makes the visible parts and returns a LidHinge, then AttachLunchBox adds the
 * game components, lid animator, food holder and feedbacks. The hinge is the link between them, as
 * it carries the lid's path and shut position from the model to the animation. AttachLunchBox
 * knows nothing else of the model, so another model can use it by supplying its own hinge.
 */
#include "content/lunchbox/LunchBoxPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/placement/LunchBoxNutrition.h"
#include "game/lunchbox/LunchBoxMesh.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/LunchBoxSetting.h"
#include "game/placement/TagsAndLayers.h"

namespace content {

using engine::GameObject;
using engine::Vector3;
using game::LunchBoxParts;

namespace {

// Each feedback gets its own child object, so it can be placed apart from the box, as the finished
// one is in AttachLunchBox.
engine::Feedback* MakeFeedback(GameObject& owner, const std::string& name) {
  GameObject* object = engine::World::Current().CreateGameObject(name, owner.GetTransform());
  return object->AddComponent<engine::Feedback>();
}

// The position is local to the parent and is the centre of the part. The collider takes the same
// size as the mesh, and each part gets a new material, so a colour change on one part's material
// does not reach the others.
GameObject* MakePart(GameObject& parent, const std::string& name, Vector3 position, Vector3 size, engine::Color color,
                     LunchBoxParts role, float radius) {
  GameObject* part = engine::World::Current().CreateGameObject(name, parent.GetTransform());
  part->GetTransform()->SetLocalPosition(position);
  part->SetLayer(game::TagsAndLayers::Layer(game::TagsAndLayers::LunchBox));
  auto* renderer = part->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(engine::Mesh::SharedRoundedBox(size, radius));
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(name, color));
  auto* mesh = part->AddComponent<game::LunchBoxMesh>();
  // Roles not tested here, such as the walls' Body1 and Body2, keep the component's default colour
  // role.
  if (role == LunchBoxParts::LidBody) mesh->colorRole = game::LunchBoxColorRole::Lid;
  if (role == LunchBoxParts::LidLock) mesh->colorRole = game::LunchBoxColorRole::Accent;
  if (role == LunchBoxParts::BoxInsideGround) mesh->colorRole = game::LunchBoxColorRole::Unpainted;
  part->AddComponent<engine::BoxCollider>()->SetSize(size);
  part->AddComponent<game::LunchBoxPart>()->m_Part = role;
  return part;
}

}  // namespace

// Does not create the lid: hinge.lidPath has to name a child of the box for the animator's curves
// to move anything. Call it once per box, since it adds its components and children without
// looking for earlier ones.
game::LunchBox* AttachLunchBox(GameObject& box, const LunchBoxOptions& options, const LidHinge& hinge) {
  auto* setting = box.AddComponent<game::LunchBoxSetting>();
  setting->JumpToOpen = options.jumpToOpen;
  setting->IsPopperBox = options.isPopperBox;
  setting->HasToppings = options.hasToppings;
  auto* data = box.AddComponent<game::LunchBoxData>();
  box.AddComponent<game::LunchBoxNutrition>();  // kept, not shown: a day's boxes are judged by their look
  data->Type = options.type;
  data->IsdefaultUnlocked = options.defaultUnlocked;
  box.AddComponent<engine::Animator>()->SetController(MakeLidController(hinge));

  auto* lunchBox = box.AddComponent<game::LunchBox>();
  GameObject* holder = engine::World::Current().CreateGameObject(kFoodItemsHolderName, box.GetTransform());
  lunchBox->foodItems_Holder = holder->GetTransform();

  engine::Feedback* opened = MakeFeedback(box, "BoxOpened_FB");
  opened->AddPart<engine::SoundPart>("whoosh", 0.8f, 0.95f, 1.05f);
  opened->AddPart<engine::ScalePunchPart>(box.GetTransform(), Vector3(0.06f), 0.3f);
  lunchBox->boxOpened_FB = opened;

  engine::Feedback* closed = MakeFeedback(box, "BoxClosed_FB");
  closed->AddPart<engine::SoundPart>("pop", 0.9f);
  // The haptic and the punch wait for the length of the closing clip, 0.45 seconds by default, so
  // they fall on the moment the lid lands; the pop sound has no delay. Taking the delay from the
  // hinge keeps them in step when closeSeconds changes.
  closed->AddPart<engine::HapticPart>(0.4f, 0.05f)->SetDelay(hinge.closeSeconds);
  closed->AddPart<engine::ScalePunchPart>(box.GetTransform(), Vector3(0.08f), 0.3f)->SetDelay(hinge.closeSeconds);
  lunchBox->boxClosed_FB = closed;

  engine::Feedback* finished = MakeFeedback(box, "BoxFinished_FB");
  // From the top of the shut lid, so the pieces fly up over the box instead of inside it.
  finished->GetTransform()->SetLocalPosition(hinge.closedPosition + Vector3(0.0f, 0.05f, 0.0f));
  finished->AddPart<engine::SoundPart>("success", 1.0f);
  engine::ConfettiSettings confetti;
  confetti.minSize = 0.05f;
  confetti.maxSize = 0.09f;
  finished->AddPart<engine::ConfettiPart>(confetti);
  lunchBox->boxFinished_FB = finished;
  return lunchBox;
}

// The root's origin is the middle of the box's underside, so floor and walls start at y 0. The
// side walls fit between the front and back ones to avoid overlap: with the default look they are
// 1.1 - 0.12 = 0.98 long, and the front wall is centred at z -0.52, its outer face at -0.55.
LidHinge BuildPlainBoxModel(GameObject& root, const PlainBoxLook& look) {
  const Vector3 s = look.size;
  const float w = look.wall;
  // Stays below half the wall thickness, 0.027 against 0.03 by default, so opposite rounded edges
  // do not meet.
  const float radius = w * 0.45f;
  MakePart(root, "Floor", {0.0f, w * 0.5f, 0.0f}, {s.x - 2 * w, w, s.z - 2 * w}, look.floor,
           LunchBoxParts::BoxInsideGround, radius);
  MakePart(root, "WallFront", {0.0f, s.y * 0.5f, -(s.z - w) * 0.5f}, {s.x, s.y, w}, look.body, LunchBoxParts::Body1,
           radius);
  MakePart(root, "WallBack", {0.0f, s.y * 0.5f, (s.z - w) * 0.5f}, {s.x, s.y, w}, look.body, LunchBoxParts::Body1,
           radius);
  MakePart(root, "WallLeft", {-(s.x - w) * 0.5f, s.y * 0.5f, 0.0f}, {w, s.y, s.z - 2 * w}, look.body,
           LunchBoxParts::Body2, radius);
  MakePart(root, "WallRight", {(s.x - w) * 0.5f, s.y * 0.5f, 0.0f}, {w, s.y, s.z - 2 * w}, look.body,
           LunchBoxParts::Body2, radius);

  LidHinge hinge;
  hinge.lidPath = "Lid";
  // Adding half the lid's height rests its underside on the wall tops: 0.42 + 0.05 = 0.47 by
  // default.
  hinge.closedPosition = {0.0f, s.y + look.lidHeight * 0.5f, 0.0f};
  // Uses the box's depth, not the lid's, which is 0.02 larger. The lid therefore turns about the
  // outer face of the back wall and overhangs it by 0.01.
  hinge.depth = s.z;
  GameObject* lid = MakePart(root, hinge.lidPath, hinge.closedPosition, {s.x + 0.02f, look.lidHeight, s.z + 0.02f},
                             look.lid, LunchBoxParts::LidBody, look.lidHeight * 0.45f);
  // A child of the lid, so it swings along. Its offset is from the lid's centre and puts it at the
  // front, opposite the hinge: z -0.58 by default, its back face at -0.55.
  MakePart(*lid, "LidLock", {0.0f, 0.0f, -(s.z * 0.5f + 0.03f)}, {0.22f, look.lidHeight * 0.8f, 0.06f}, look.body,
           LunchBoxParts::LidLock, 0.02f);
  return hinge;
}

engine::Prefab PlainLunchBoxPrefab(std::string name, LunchBoxOptions options, PlainBoxLook look) {
  // Options and look are captured by value because the prefab can build boxes long after this call
  // has returned.
  return engine::Prefab(std::move(name), [options, look](GameObject& root) {
    const LidHinge hinge = BuildPlainBoxModel(root, look);
    AttachLunchBox(root, options, hinge);
  });
}

}  // namespace content
