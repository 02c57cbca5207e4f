#include "content/foods/TrayCameraFraming.h"

#include "engine/render/Camera.h"
#include "game/ui/ThreeDScrollBar.h"

#include <algorithm>

namespace content {

TrayCameraFraming::View TrayCameraFraming::Framed(float aspect, float minOrthographicSize) const {
  const float first = strip ? strip->fixedPos.x : 0.0f;
  const float spacing = strip ? strip->spacing : 1.0f;
  const int count = std::max(1, setCount);
  // Where the last set lies with the strip scrolled as far left as it goes.
  const float lastAtLimit = first + spacing * static_cast<float>(count - 1) - game::ThreeDScrollBar::ClampFor(count);
  // A lone set's limit lies left of its rest, so it is framed in both places.
  const float left = std::min(first, lastAtLimit) - setReach;
  const float right = std::max(first, lastAtLimit) + setReach;
  const float halfWidth = std::max(minOrthographicSize * aspect, (right - left) * 0.5f);
  return {left + halfWidth, halfWidth / aspect};
}

void TrayCameraFraming::Start() {
  if (const engine::Camera* camera = GetComponent<engine::Camera>()) minOrthographicSize_ = camera->GetOrthographicSize();
  Frame();
}

// After the frame's input, so a touch is always read against the view that was on screen.
void TrayCameraFraming::LateUpdate() { Frame(); }

void TrayCameraFraming::Frame() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (camera == nullptr || camera->Aspect() == framedAspect_) return;
  framedAspect_ = camera->Aspect();
  const View view = Framed(framedAspect_, minOrthographicSize_);
  camera->SetOrthographicSize(view.orthographicSize);
  engine::Vector3 position = GetTransform()->GetLocalPosition();
  position.x = view.x;
  GetTransform()->SetLocalPosition(position);
}

}  // namespace content
