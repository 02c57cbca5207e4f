/*
 * Builds a prefab for a lunch box made of stacked trays, together with the animator that takes one
 * tray out and puts it back. StackGeometryOf derives the distances from the model; the same
 * geometry places the tray objects and shapes the animation clips, so resting trays and the
 * "Stacked" state agree. Clips find the trays by object name, which ties TrayName to the
 * hierarchy. When the prefab is built, the trays come first, then the lid on the highest one, the
 * stack animator, the game components and finally the panels and feedback that depend on them.
 */
#include "content/boxes/StackedBoxBuilder.h"

#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxFeedback.h"
#include "content/foods/FoodTray.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/LunchBoxSetting.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/lunchbox/PlacementsHandlerStackLayer.h"
#include "game/placement/TagsAndLayers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content {
namespace {

using engine::Vector3;

// Used for the objects, the clip curves and the lid's path alike; a tray named any other way would
// no longer be moved by the clips.
std::string TrayName(int tray) { return "Layer" + std::to_string(tray); }

// Trays count from 1, so the bottom one rests at y = 0 and, with a tray height of 0.55, the third
// at 1.1.
Vector3 StackedPosition(const StackGeometry& g, int tray) { return {0.0f, (tray - 1) * g.trayHeight, 0.0f}; }

// Smoothstep: it starts and ends with no speed and gives 0.5 at the midpoint. The clamp lets
// callers pass a time before or after their own window, which yields 0 or 1.
float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Where every tray stands `t` (0 to 1) of the way through taking tray `out` out of the stack: it
// slides forward and down onto the table, and once it is clear the trays above it settle into its
// place. `t` running backwards puts it back.
Vector3 UnstackPose(const StackGeometry& g, int tray, int out, float t) {
  const Vector3 home = StackedPosition(g, tray);
  if (tray == out) {
    // The two moves overlap. Forward runs from t = 0 to 0.6 and down from 0.3 to 0.9, so at t =
    // 0.3 the tray is halfway out and still at full height, and at 0.6 it is fully out and halfway
    // down. The bottom tray has home.y = 0 and only slides.
    const float forward = Ease(t / 0.6f);
    const float down = Ease((t - 0.3f) / 0.6f);
    return {0.0f, home.y * (1.0f - down), g.outZ * forward};
  }
  // Starts at t = 0.45, when the leaving tray has covered about 84% of its way forward, and ends
  // at t = 1, exactly one tray height lower.
  if (tray > out) return home - Vector3(0.0f, g.trayHeight * Ease((t - 0.45f) / 0.55f), 0.0f);
  return home;
}

// Samples the pose function into position keys. The function is called only here and isn't stored,
// so the lambdas passed in may capture the geometry by reference. Each clip has a curve for every
// tray, so each state sets the whole stack.
std::shared_ptr<engine::AnimationClip> PoseClip(const std::string& name, float seconds, int trays, bool loop,
                                                const std::function<Vector3(int tray, float t)>& pose) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, loop);
  constexpr int kSteps = 10;
  for (int tray = 1; tray <= trays; ++tray) {
    std::vector<engine::Vector3Key> keys;
    // Short clips get just a first and a last key, enough for the held poses of 0.1 seconds.
    // Longer ones get 11 keys, because the motion between the ends is curved.
    const int steps = seconds > 0.2f ? kSteps : 1;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      keys.push_back({t * seconds, pose(tray, t)});
    }
    clip->AddPositionCurve(TrayName(tray), keys);
  }
  return clip;
}

// A slim trigger over the front of a tray: what a tap on the tray hits first.
void AddTapFace(engine::GameObject& tray, const BoxModel& model, const StackGeometry& g) {
  engine::GameObject* face = engine::World::Current().CreateGameObject(kStackLayerTapName, tray.GetTransform());
  face->SetLayer(game::TagsAndLayers::Layer(game::TagsAndLayers::LunchBox));
  const float outerDepth = model.inner.y + 2.0f * kWallThickness;
  // The tray reaches from kFloorThickness below y = 0 up to wallHeight, and this y is the middle
  // of that span. In z the collider, 0.05 deep, starts 0.005 in front of the outer wall, so it is
  // met before the wall.
  face->GetTransform()->SetLocalPosition({0.0f, model.wallHeight * 0.5f - kFloorThickness * 0.5f, -outerDepth * 0.5f - 0.03f});
  auto* collider = face->AddComponent<engine::BoxCollider>();
  collider->SetSize({model.inner.x + 2.0f * kWallThickness + 0.04f, g.trayHeight, 0.05f});
  collider->SetTrigger(true);
  face->AddComponent<game::LunchBoxPart>()->m_Part = game::LunchBoxParts::BoxStackLayer;
}

engine::GameObject* BuildTray(engine::Transform* stack, const BoxModel& model, const StackGeometry& g, int tray,
                              BoxObjects& all) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(TrayName(tray), stack);
  object->GetTransform()->SetLocalPosition(StackedPosition(g, tray));
  // Every other tray a shade lighter, so the tiers read apart.
  BoxModel look = model;
  if (tray % 2 == 0) {
    // Moves each channel 35% of the way to white: 0.8 becomes 0.87, and 1 stays 1.
    const auto lighter = [](float c) { return c + (1.0f - c) * 0.35f; };
    look.body = {lighter(model.body.r), lighter(model.body.g), lighter(model.body.b), 1.0f};
  }
  const BoxObjects floor = BuildBoxFloor(*object, look, tray);
  all.overflows.insert(all.overflows.end(), floor.overflows.begin(), floor.overflows.end());
  all.checkers.insert(all.checkers.end(), floor.checkers.begin(), floor.checkers.end());
  AddTapFace(*object, model, g);
  engine::GameObject* holder = engine::World::Current().CreateGameObject(kFoodItemsHolderName, object->GetTransform());
  auto* layer = object->AddComponent<game::LunchBoxStackLayer>();
  // The tray number is cast directly, so the enum's values have to follow the trays from the
  // bottom, starting at 1.
  layer->Type = static_cast<game::LBStackLayerType>(tray);
  layer->foodItems_Holder = holder->GetTransform();
  object->AddComponent<game::PlacementsHandlerStackLayer>();
  return object;
}

// The hint over the stack and the OK button over the tray, on the box's own canvas.
void BuildStackPanels(engine::GameObject& root, game::LunchBoxStacked& stacked) {
  engine::Canvas* canvas = screens::MakeScreenCanvas("StackPanels", root.GetTransform(), screens::kChannelPanelsOrder);
  engine::Transform* t = canvas->GetGameObject()->GetTransform();
  engine::GameObject* hint = engine::World::Current().CreateGameObject("StackHint", t);
  engine::Text* hintText = popup::Label("StackHintText", hint->GetTransform(), kStackHintText, {0.0f, 0.0f},
                                        {900.0f, 120.0f}, 54, popup::palette::Cocoa, true);
  // Low on the screen, where the food tray shows once a tray is out, clear of the stack.
  screens::Pin(hintText, {0.5f, 0.2f}, {0.0f, 0.0f});
  hint->SetActive(false);
  stacked.tutorial_Gobj = hint;

  engine::GameObject* okCanvas = engine::World::Current().CreateGameObject("StackOkCanvas", t);
  engine::Button* ok = popup::MakeButton(kStackLayerOkButtonName, okCanvas->GetTransform(), kStackOkText, {0.0f, 0.0f},
                                         {380.0f, 140.0f}, popup::palette::Mint);
  // Anchored to the top edge of the food tray's viewport and raised by 130, so the button stays
  // above it if the viewport changes.
  screens::Pin(ok, {0.5f, kTrayViewport.y + kTrayViewport.height}, {0.0f, 130.0f});
  ok->onClick.Add(&stacked, &game::LunchBoxStacked::LBLayerOk_Button);
  stacked.canvas_Gobj = okCanvas;
}

}  // namespace

StackGeometry StackGeometryOf(const BoxModel& model) {
  StackGeometry g;
  // The floor's thickness is included so that a tray's underside rests on the wall tops of the
  // tray below.
  g.trayHeight = model.wallHeight + kFloorThickness;
  const float outerDepth = model.inner.y + 2.0f * kWallThickness;
  // Negative z is the front. Moving by the full outer depth plus 0.35 leaves a gap of 0.35 between
  // the stack's front and the back of the tray that is out.
  g.outZ = -(outerDepth + 0.35f);
  return g;
}

std::shared_ptr<engine::AnimatorController> MakeStackController(const StackGeometry& g, int trays) {
  auto controller = std::make_shared<engine::AnimatorController>("LunchBoxStack");
  controller->AddTrigger(game::LunchBoxStacked::kShowOffTrigger);
  const float slide = game::LunchBoxStacked::kSlideSeconds;
  controller->AddState("Stacked", PoseClip("Stacked", 0.1f, trays, false, [&g](int tray, float) {
    return StackedPosition(g, tray);
  }));
  // The trays part a little and settle again, so the player sees there is more than one.
  controller->AddState("ShowOff", PoseClip("ShowOff", 0.9f, trays, false, [&g](int tray, float t) {
    // Half a sine wave: nothing at either end, so the return to "Stacked" doesn't jump, and the
    // peak at t = 0.5. With a lift of 0.12 the second tray rises 0.12 and the third 0.24, while
    // the bottom one stays put.
    const float lift = std::sin(t * 3.14159265f) * g.showOffLift * static_cast<float>(tray - 1);
    return StackedPosition(g, tray) + Vector3(0.0f, lift, 0.0f);
  }));
  controller->SetDefaultState("Stacked");
  controller->AddTransition("Stacked", "ShowOff").If(game::LunchBoxStacked::kShowOffTrigger);
  controller->AddTransition("ShowOff", "Stacked").ExitTime(1.0f);
  // Each tray gets its own cycle: Stacked, Unstack, Out, Stack and back to Stacked. Three trays
  // make 11 states and 7 triggers, counting the show-off.
  for (int out = 1; out <= trays; ++out) {
    const std::string n = std::to_string(out);
    const std::string unstack = "UNSTACK_LAYER" + n, stack = "STACK_LAYER" + n;
    controller->AddTrigger(unstack);
    controller->AddTrigger(stack);
    controller->AddState("Unstack" + n, PoseClip("Unstack" + n, slide, trays, false, [&g, out](int tray, float t) {
      return UnstackPose(g, tray, out, t);
    }));
    // Holds the last pose of the "Unstack" clip until the tray's own stack trigger arrives.
    controller->AddState("Out" + n, PoseClip("Out" + n, 0.1f, trays, false, [&g, out](int tray, float) {
      return UnstackPose(g, tray, out, 1.0f);
    }));
    controller->AddState("Stack" + n, PoseClip("Stack" + n, slide, trays, false, [&g, out](int tray, float t) {
      return UnstackPose(g, tray, out, 1.0f - t);
    }));
    // Leaves from any state, so a tray can be taken out while the show-off is still playing.
    controller->AddAnyStateTransition("Unstack" + n).If(unstack);
    controller->AddTransition("Unstack" + n, "Out" + n).ExitTime(1.0f);
    controller->AddTransition("Out" + n, "Stack" + n).If(stack);
    // Covers a tray sent back before it has finished sliding out. The "Stack" clip begins with the
    // tray fully out, so a short blend bridges the difference.
    controller->AddTransition("Unstack" + n, "Stack" + n).If(stack).Duration(0.1f);
    controller->AddTransition("Stack" + n, "Stacked").ExitTime(1.0f);
  }
  return controller;
}

engine::Prefab StackedLunchBoxPrefab(const BoxModel& model, int trays, LunchBoxOptions options, std::string name) {
  options.type = model.model;
  if (name.empty()) name = game::ToString(model.model);
  // Zero or less asks for all the model's trays. With three layers, 0 and 5 both give 3 and 2
  // gives 2; a model of one floor gives 1, so the loop below always sets `top`.
  trays = std::clamp(trays <= 0 ? model.layers : trays, 1, std::max(1, model.layers));
  // The model is captured by value because the prefab may be built after the caller's model is
  // gone.
  return engine::Prefab(std::move(name), [model, trays, options](engine::GameObject& root) {
    const StackGeometry g = StackGeometryOf(model);
    engine::GameObject* stackObject = engine::World::Current().CreateGameObject("Stack", root.GetTransform());
    BoxObjects all;
    engine::GameObject* top = nullptr;
    for (int tray = 1; tray <= trays; ++tray) top = BuildTray(stackObject->GetTransform(), model, g, tray, all);
    // The lid is a child of the highest tray built and travels with it. Its path starts at the
    // root, whose animator is the lid's, while the stack's clips start at the "Stack" object.
    LidHinge hinge = BuildLid(top->GetTransform(), model, "Stack/" + TrayName(trays) + "/Lid");
    // The lid comes down as the last tray goes home, so the food is covered when it is put away.
    hinge.closeSeconds = 1.1f;
    auto* stackAnimator = stackObject->AddComponent<engine::Animator>();
    stackAnimator->SetController(MakeStackController(g, trays));

    // Has to run before the lines below, which take the setting and the lid's animator from the
    // root and use the setting without a null check.
    game::LunchBox* box = AttachLunchBox(root, options, hinge);
    root.GetComponent<game::LunchBoxSetting>()->IsStackedBox = true;
    auto* stacked = root.AddComponent<game::LunchBoxStacked>();
    stacked->stackAnimator = stackAnimator;
    stacked->lidAnimator = root.GetComponent<engine::Animator>();
    BuildStackPanels(root, *stacked);
    (void)box;
    AddBoxFeedback(root, model, all.overflows);
  });
}

}  // namespace content
