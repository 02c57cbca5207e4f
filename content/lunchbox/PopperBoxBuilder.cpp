/*
 * Adds a party cracker and an on-screen prompt to a finished lunch box. AddPopper has BuildCracker
 * assemble the cracker from simple shapes, then attaches the component that pops it, the burst
 * feedback, and the prompt whose button calls back into PopperBox. The box must already have its
 * LunchBox component, because AddPopper looks it up and hands it to the prompt. The cracker hangs
 * under the lid and moves with it, while the prompt canvas hangs under the box.
 */
#include "content/lunchbox/PopperBoxBuilder.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/PoperPop.h"
#include "game/lunchbox/PopperBox.h"
#include "game/placement/TagsAndLayers.h"

namespace content {
namespace {

// Makes a shape with no collider, so the cracker's pieces are for show and its single box collider
// on the parent object stands for them all.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          engine::Vector3 at, engine::Color color) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  object->GetTransform()->SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(name, color));
  return object;
}

// A striped party cracker with a bow, tipped up on the lid.
engine::GameObject* BuildCracker(engine::Transform* lid, float lidHalfHeight) {
  engine::GameObject* popper = engine::World::Current().CreateGameObject(kPopperItemName, lid);
  popper->SetLayer(game::TagsAndLayers::Layer(game::TagsAndLayers::LunchBox));
  // Measured from the lid's centre: half the lid's height reaches the top face and 0.22 more lifts
  // the cracker's origin. A lid 0.1 high gives 0.05 + 0.22 = 0.27.
  popper->GetTransform()->SetLocalPosition({0.0f, lidHalfHeight + 0.22f, 0.0f});
  // The looks go when it pops; its collider stays with the box.
  engine::Transform* looks = engine::World::Current().CreateGameObject("CrackerLooks", popper->GetTransform())->GetTransform();
  engine::GameObject* body = Solid("CrackerBody", looks, engine::Mesh::Cone(0.16f, 0.42f), {0, 0, 0},
                                   engine::Color::Hex(0xFF8FAB));
  // A half turn about z swaps the cone's tip and base. It is applied to the body alone, so the
  // band and bow keep their offsets in unturned axes.
  body->GetTransform()->SetLocalRotation(engine::Euler(0.0f, 0.0f, 180.0f));
  Solid("CrackerBand", looks, engine::Mesh::Torus(0.1f, 0.025f), {0.0f, 0.02f, 0.0f},
        engine::Color::Hex(0xFFE066));
  Solid("CrackerBow", looks, engine::Mesh::Sphere(0.07f), {0.0f, -0.2f, 0.0f},
        engine::Color::Hex(0x74C0FC));
  auto* collider = popper->AddComponent<engine::BoxCollider>();
  collider->SetSize({0.4f, 0.5f, 0.4f});
  collider->SetTrigger(true);
  popper->AddComponent<game::LunchBoxPart>()->m_Part = game::LunchBoxParts::PoperPop;
  return popper;
}

}  // namespace

void AddPopper(engine::GameObject& box, engine::Transform* lid, float lidHalfHeight) {
  engine::GameObject* cracker = BuildCracker(lid, lidHalfHeight);
  auto* pop = cracker->AddComponent<game::PoperPop>();
  // The name must match the child made in BuildCracker, as the result is used at once without a
  // null check. Handing over the looks and not the whole cracker keeps the feedback, which hangs
  // under the cracker, out of what disappears.
  pop->popObject = cracker->GetTransform()->Find("CrackerLooks")->GetGameObject();
  // The burst leaves from the cracker itself, over the shut lid, where the player pulled it.
  auto* popped = engine::World::Current().CreateGameObject("PopperPop_FB", cracker->GetTransform())->AddComponent<engine::Feedback>();
  popped->AddPart<engine::SoundPart>("pop", 1.0f, 1.1f, 1.2f);
  engine::ConfettiSettings confetti;
  confetti.minSize = 0.05f;
  confetti.maxSize = 0.09f;
  popped->AddPart<engine::ConfettiPart>(confetti);
  popped->AddPart<engine::HapticPart>(0.6f, 0.06f);
  pop->pop_FB = popped;

  auto* prompt = box.AddComponent<game::PopperBox>();
  // Run AttachLunchBox on the box before this, since that is what adds the LunchBox found here.
  prompt->lunchBox = box.GetComponent<game::LunchBox>();
  engine::Canvas* canvas = screens::MakeScreenCanvas("PopperPrompt", box.GetTransform(), screens::kChannelPanelsOrder);
  engine::Transform* t = canvas->GetGameObject()->GetTransform();
  engine::Text* text = popup::Label("PopperPromptText", t, kPopperPromptText, {0.0f, 0.0f}, {960.0f, 130.0f}, 56,
                                    popup::palette::Cocoa, true);
  // The text at 0.78 and the button at 0.22 lie equally far from the middle, 0.28 each, which
  // leaves the space between them for the box.
  screens::Pin(text, {0.5f, 0.78f}, {0.0f, 0.0f});
  engine::Button* button = popup::MakeButton(kPopperContinueButtonName, t, kPopperContinueText, {0.0f, 0.0f},
                                             {420.0f, 150.0f}, popup::palette::Rose);
  screens::Pin(button, {0.5f, 0.22f}, {0.0f, 0.0f});
  // The button keeps a pointer to the prompt component. The component sits on the box and the
  // button below it, so the two belong to one hierarchy.
  button->onClick.Add(prompt, &game::PopperBox::PopperContinueButton);
  // Canvas and text are handed over separately, so the text can be switched off while the continue
  // button stays up.
  prompt->promptCanvas = canvas->GetGameObject();
  prompt->promptText = text->GetGameObject();
}

}  // namespace content
