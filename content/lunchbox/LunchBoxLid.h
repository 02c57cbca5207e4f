#pragma once
// The lid of a lunch box as an animator: "OPEN" swings it up about its back edge, "CLOSE" swings
// it down again. The opening clip calls OnOpenStartAnimEvent just after it starts and
// OnOpendAnimEvent at its end; the closing clip calls OnCloseAnimEvent once the lid is shut.
#include "engine/math/Math.h"

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace content {

inline constexpr float kLidOpenSeconds = 0.6f;
inline constexpr float kLidCloseSeconds = 0.45f;

struct LidHinge {
  std::string lidPath = "Lid";            // the lid's child path below the animated box
  engine::Vector3 closedPosition{0.0f};   // the lid's local position when shut
  float depth = 1.0f;                     // the lid's size along z; the hinge is its back edge
  float openDegrees = 110.0f;
  float closeSeconds = kLidCloseSeconds;
};

std::shared_ptr<engine::AnimatorController> MakeLidController(const LidHinge& hinge);

}  // namespace content
