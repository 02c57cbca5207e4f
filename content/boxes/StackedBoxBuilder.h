#pragma once
// The tiered lunch box: two to four shallow trays stacked on each other with the lid on the top
// one. A tapped tray slides out to the front of the stack onto the table while the trays above it
// settle down into its place, and slides back in when it is done; the hint over the stack and the
// OK button that puts the tray back are the box's own.
#include "content/boxes/BoxModel.h"
#include "content/lunchbox/LunchBoxPrefab.h"

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace content {

inline constexpr const char* kStackLayerOkButtonName = "StackLayerOkButton";
inline constexpr const char* kStackLayerTapName = "StackLayerTap";
inline constexpr const char* kStackHintText = "点一层饭盒，把它拿出来装";
inline constexpr const char* kStackOkText = "装好了";

struct StackGeometry {
  float trayHeight = 0.55f;  // floor and walls of one tray
  float outZ = -1.5f;        // where a tray out of the stack stands, in front of it
  float showOffLift = 0.12f; // how far each tray rises over the one below as the box shows off
};

StackGeometry StackGeometryOf(const BoxModel& model);
// The stack's animator: "UNSTACK_LAYER<n>", "STACK_LAYER<n>" and "SHOWOFF" for `trays` trays
// named "Layer1" (the bottom) to "Layer<trays>" below the animated object.
std::shared_ptr<engine::AnimatorController> MakeStackController(const StackGeometry& geometry, int trays);
// `trays` is clamped to the model's; the prefab is named after the model unless `name` is given.
engine::Prefab StackedLunchBoxPrefab(const BoxModel& model, int trays, LunchBoxOptions options, std::string name = {});

}  // namespace content
