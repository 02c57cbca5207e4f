/*
 * Builds the animator that moves a box lid, writing position and angle curves for the one child
 * named by the hinge. The states run Closed, Open, Opened, Close, Shut: triggers start the two
 * swings, and the end of each swing clip leads on to a held pose. Swings and held poses are
 * computed from the same hinge point, so the lid does not jump where one clip hands over to the
 * next.
 */
#include "content/lunchbox/LunchBoxLid.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "game/lunchbox/LunchBox.h"

namespace content {

using engine::Interpolation;
using engine::Vector3;

std::shared_ptr<engine::AnimatorController> MakeLidController(const LidHinge& hinge) {
  // The lid's centre swings about the hinge on its back (+z) edge.
  const Vector3 hingePoint = hinge.closedPosition + Vector3(0.0f, 0.0f, hinge.depth * 0.5f);
  const engine::Quaternion openRotation = engine::Euler({hinge.openDegrees, 0.0f, 0.0f});
  // Turns the offset from hinge to centre, then adds the hinge back. With the lid shut at the
  // origin, depth 1 and 110 degrees, the hinge is at z 0.5 and the open centre lands near (0,
  // 0.47, 0.67).
  const Vector3 openPosition = hingePoint + openRotation * (hinge.closedPosition - hingePoint);
  const Vector3 closedEuler{0.0f};
  const Vector3 openEuler{hinge.openDegrees, 0.0f, 0.0f};

  // The arc is sampled so the lid's centre follows the circle rather than the chord.
  auto swing = [&](float seconds, bool opening) {
    std::vector<engine::Vector3Key> positions;
    std::vector<engine::Vector3Key> angles;
    constexpr int kSteps = 8;
    // Nine keys, both ends included, so the last opening key equals the pose the Opened state
    // holds.
    for (int i = 0; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      // Eases in and out: t 0.25 gives 0.156, about 17 of 110 degrees. Closing uses one minus
      // this, running from fully open to 0.
      const float eased = t * t * (3.0f - 2.0f * t);
      const float degrees = hinge.openDegrees * (opening ? eased : 1.0f - eased);
      const engine::Quaternion rotation = engine::Euler({degrees, 0.0f, 0.0f});
      positions.push_back({t * seconds, hingePoint + rotation * (hinge.closedPosition - hingePoint)});
      angles.push_back({t * seconds, {degrees, 0.0f, 0.0f}});
    }
    return std::pair{positions, angles};
  };

  auto closed = std::make_shared<engine::AnimationClip>("LidClosed", 0.1f);
  closed->AddPositionCurve(hinge.lidPath, {{0.0f, hinge.closedPosition}})
      .AddEulerCurve(hinge.lidPath, {{0.0f, closedEuler}});

  auto [openPositions, openAngles] = swing(kLidOpenSeconds, true);
  auto open = std::make_shared<engine::AnimationClip>("LidOpen", kLidOpenSeconds);
  // Event times are fractions of the clip, while curve keys are in seconds: 0.05 of the 0.6 second
  // clip is 0.03 seconds.
  open->AddPositionCurve(hinge.lidPath, openPositions)
      .AddEulerCurve(hinge.lidPath, openAngles)
      .AddEvent(0.05f, "OnOpenStartAnimEvent")
      .AddEvent(1.0f, "OnOpendAnimEvent");

  auto opened = std::make_shared<engine::AnimationClip>("LidOpened", 0.1f);
  opened->AddPositionCurve(hinge.lidPath, {{0.0f, openPosition}}).AddEulerCurve(hinge.lidPath, {{0.0f, openEuler}});

  auto [closePositions, closeAngles] = swing(hinge.closeSeconds, false);
  auto close = std::make_shared<engine::AnimationClip>("LidClose", hinge.closeSeconds);
  close->AddPositionCurve(hinge.lidPath, closePositions)
      .AddEulerCurve(hinge.lidPath, closeAngles)
      .AddEvent(1.0f, "OnCloseAnimEvent");

  auto controller = std::make_shared<engine::AnimatorController>("LunchBoxLid");
  controller->AddTrigger(game::LunchBox::kOpenTrigger);
  controller->AddTrigger(game::LunchBox::kCloseTrigger);
  controller->AddState("Closed", closed);
  controller->AddState("Open", open);
  controller->AddState("Opened", opened);
  controller->AddState("Close", close);
  // Plays the same clip as Closed but has no way out, so a further open trigger cannot lift a lid
  // that has been shut.
  controller->AddState("Shut", closed);
  controller->AddTransition("Closed", "Open").If(game::LunchBox::kOpenTrigger);
  controller->AddTransition("Open", "Opened").ExitTime(1.0f);
  controller->AddTransition("Opened", "Close").If(game::LunchBox::kCloseTrigger);
  // Lets a close request interrupt the opening. The close clip starts fully open while the lid may
  // be only partway, so the 0.1 second blend hides the difference.
  controller->AddTransition("Open", "Close").If(game::LunchBox::kCloseTrigger).Duration(0.1f);
  controller->AddTransition("Close", "Shut").ExitTime(1.0f);
  return controller;
}

}  // namespace content
