#pragma once
// The hand icon the food picking keeps on the pointer: a soft fingertip that shows only while the
// finger is down, so a recording or a screenshot of a stroke shows where the finger is without a
// dot sitting in a corner the rest of the time.
#include "engine/core/Engine.h"

namespace engine {
class Graphic;
}

namespace content {

class FingertipMarker : public engine::Behaviour {
 public:
  // The parts drawn while pressed; the marker object itself stays active so it keeps following.
  std::vector<engine::Ref<engine::Graphic>> parts;

 protected:
  void Update() override;
};

}  // namespace content
