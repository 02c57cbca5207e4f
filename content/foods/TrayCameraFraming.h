#pragma once
// Places and sizes the tray camera: a row that fits the view stands in its middle; a longer one
// shows its first set whole at the view's left edge and, scrolled to the strip's limit, its last.
// The orthographic view's width follows the screen's shape, so a fixed camera would cut sets on
// tall phones; the shape can also change while the game runs (a resized window), so the view is
// framed again whenever it does.
#include "engine/core/Engine.h"

namespace engine {
class Camera;
}
namespace game {
class ThreeDScrollBar;
}

namespace content {

class TrayCameraFraming : public engine::Behaviour {
 public:
  engine::Ref<game::ThreeDScrollBar> strip;
  // Sets the strip was built with; its scroll limit follows from this count.
  int setCount = 1;
  // Half a set's width plus the gap kept between a set and the view's edge, in world units.
  float setReach = 0.5f;
  // Trays of up to this many sets show their tiles at one size; longer ones zoom out to fit.
  static constexpr int kSameSizeUpTo = 5;

  struct View {
    float x = 0.0f;
    float orthographicSize = 0.0f;
  };
  // The camera's local x and orthographic size for a viewport of this aspect; the view is never
  // shorter than `minOrthographicSize`.
  View Framed(float aspect, float minOrthographicSize) const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Frame();

  float minOrthographicSize_ = 0.0f;
  float framedAspect_ = 0.0f;
};

}  // namespace content
