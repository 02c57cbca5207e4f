#include "content/foods/TraySetAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace content {

using engine::Interpolation;
using engine::Vector3;

std::shared_ptr<engine::AnimatorController> MakeTraySetController() {
  const Vector3 lifted = kTrayPileRest + kTrayPileLift;
  const Vector3 one{1.0f};
  const Vector3 big{kTrayPileLiftScale};

  auto idle = std::make_shared<engine::AnimationClip>("TraySetIdle", 0.1f);
  idle->AddPositionCurve(kTrayPileName, {{0.0f, kTrayPileRest}})
      .AddScaleCurve(kTrayPileName, {{0.0f, one}})
      .AddActiveCurve(kTrayRimName, {{0.0f, false}});

  // Up with a little overshoot, so the pick reads as a hop.
  constexpr float liftSeconds = 0.22f;
  auto lift = std::make_shared<engine::AnimationClip>("TraySetLift", liftSeconds);
  lift->AddPositionCurve(kTrayPileName, {{0.0f, kTrayPileRest},
                                         {liftSeconds * 0.7f, lifted + Vector3(0.0f, 0.03f, 0.0f)},
                                         {liftSeconds, lifted}},
                         Interpolation::Smooth)
      .AddScaleCurve(kTrayPileName, {{0.0f, one}, {liftSeconds * 0.7f, big * 1.06f}, {liftSeconds, big}},
                     Interpolation::Smooth)
      .AddActiveCurve(kTrayRimName, {{0.0f, true}});

  // A slow breath while it stays selected: it bobs and swells a touch.
  constexpr float breathSeconds = 1.2f;
  auto held = std::make_shared<engine::AnimationClip>("TraySetSelected", breathSeconds, true);
  held->AddPositionCurve(kTrayPileName, {{0.0f, lifted},
                                         {breathSeconds * 0.5f, lifted + Vector3(0.0f, 0.035f, 0.0f)},
                                         {breathSeconds, lifted}},
                         Interpolation::Smooth)
      .AddScaleCurve(kTrayPileName, {{0.0f, big}, {breathSeconds * 0.5f, big * 1.04f}, {breathSeconds, big}},
                     Interpolation::Smooth)
      .AddActiveCurve(kTrayRimName, {{0.0f, true}});

  constexpr float dropSeconds = 0.15f;
  auto drop = std::make_shared<engine::AnimationClip>("TraySetDrop", dropSeconds);
  drop->AddPositionCurve(kTrayPileName, {{0.0f, lifted}, {dropSeconds, kTrayPileRest}}, Interpolation::Smooth)
      .AddScaleCurve(kTrayPileName, {{0.0f, big}, {dropSeconds, one}}, Interpolation::Smooth)
      .AddActiveCurve(kTrayRimName, {{0.0f, false}});

  auto controller = std::make_shared<engine::AnimatorController>("TraySet");
  controller->AddBool("Selected");
  controller->AddState("Idle", idle);
  controller->AddState("Lift", lift);
  controller->AddState("Selected", held);
  controller->AddState("Drop", drop);
  controller->AddTransition("Idle", "Lift").If("Selected");
  controller->AddTransition("Lift", "Drop").IfNot("Selected");
  controller->AddTransition("Lift", "Selected").ExitTime(1.0f);
  controller->AddTransition("Selected", "Drop").IfNot("Selected");
  controller->AddTransition("Drop", "Lift").If("Selected");
  controller->AddTransition("Drop", "Idle").ExitTime(1.0f);
  return controller;
}

}  // namespace content
