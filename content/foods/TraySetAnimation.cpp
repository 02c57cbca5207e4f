/*
 * Builds the animator controller that makes a tray set's pile hop up when selected, bob while it
 * stays so, and sink back afterwards. PileClip turns short key lists into four clips, and
 * MakeTraySetController wires them into states driven by one bool. The end pose of a clip played
 * through equals the first pose of the next, so the joins do not jump.
 */
#include "content/foods/TraySetAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <string>
#include <vector>

namespace content {

using engine::Interpolation;
using engine::Vector3;

namespace {

struct PileKey {
  float time;
  Vector3 position;
  float scale;
};

// A clip of the pile moving through its keys, with the rim lit or dark throughout.
std::shared_ptr<engine::AnimationClip> PileClip(std::string name, float seconds, bool loop,
                                                const std::vector<PileKey>& keys, bool rimLit) {
  // Position and scale share each key's time, so the hop and the swell peak together.
  std::vector<engine::Vector3Key> positions, scales;
  for (const PileKey& key : keys) {
    positions.push_back({key.time, key.position});
    scales.push_back({key.time, Vector3(key.scale)});
  }
  auto clip = std::make_shared<engine::AnimationClip>(std::move(name), seconds, loop);
  clip->AddPositionCurve(kTrayPileName, positions, Interpolation::Smooth)
      .AddScaleCurve(kTrayPileName, scales, Interpolation::Smooth)
      .AddActiveCurve(kTrayRimName, {{0.0f, rimLit}});
  return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeTraySetController() {
  const Vector3 rest = kTrayPileRest;
  // Lifted height is -0.2 + 0.12 = -0.08; the hop peaks above it at -0.05, 0.154 s in.
  const Vector3 lifted = kTrayPileRest + kTrayPileLift;
  const float big = kTrayPileLiftScale;
  auto idle = PileClip("TraySetIdle", 0.1f, false, {{0.0f, rest, 1.0f}}, false);
  // Up with a little overshoot, so the pick reads as a hop.
  constexpr float lift = 0.22f;
  auto hop = PileClip("TraySetLift", lift, false,
                      {{0.0f, rest, 1.0f}, {lift * 0.7f, lifted + Vector3(0.0f, 0.03f, 0.0f), big * 1.06f},
                       {lift, lifted, big}},
                      true);
  // A slow breath while it stays selected: it bobs and swells a touch.
  constexpr float breath = 1.2f;
  // First and last keys must stay equal, or the loop would jerk every 1.2 s.
  auto held = PileClip("TraySetSelected", breath, true,
                       {{0.0f, lifted, big}, {breath * 0.5f, lifted + Vector3(0.0f, 0.035f, 0.0f), big * 1.04f},
                        {breath, lifted, big}},
                       true);
  constexpr float drop = 0.15f;
  auto down = PileClip("TraySetDrop", drop, false, {{0.0f, lifted, big}, {drop, rest, 1.0f}}, false);

  auto controller = std::make_shared<engine::AnimatorController>("TraySet");
  controller->AddBool("Selected");
  controller->AddState("Idle", idle);
  controller->AddState("Lift", hop);
  controller->AddState("Selected", held);
  controller->AddState("Drop", down);
  controller->AddTransition("Idle", "Lift").If("Selected");
  controller->AddTransition("Lift", "Drop").IfNot("Selected");
  // Needs no condition on the bool: finishing the hop is enough to start the bobbing.
  controller->AddTransition("Lift", "Selected").ExitTime(1.0f);
  controller->AddTransition("Selected", "Drop").IfNot("Selected");
  controller->AddTransition("Drop", "Lift").If("Selected");
  controller->AddTransition("Drop", "Idle").ExitTime(1.0f);
  return controller;
}

}  // namespace content
