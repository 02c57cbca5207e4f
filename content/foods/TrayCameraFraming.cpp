#include "content/foods/TrayCameraFraming.h"

#include "engine/render/Camera.h"
#include "game/ui/ThreeDScrollBar.h"

#include <algorithm>

namespace content {

namespace {

// The strip's extent in world x for `count` sets: at rest, and scrolled to its limit.
struct Extent {
  float restLeft, restRight;  // the row as it lies when not scrolled
  float left, right;          // what must be seen between rest and the scroll limit
};

Extent ExtentOf(int count, float first, float spacing, float reach) {
  // Where the last set lies with the strip scrolled as far left as it goes.
  const float lastAtRest = first + spacing * static_cast<float>(count - 1);
  const float lastAtLimit = lastAtRest - game::ThreeDScrollBar::ClampFor(count);
  // A lone set's limit lies left of its rest, so it is framed in both places.
  return {first - reach, lastAtRest + reach, std::min(first, lastAtLimit) - reach, std::max(first, lastAtLimit) + reach};
}

}  // namespace

TrayCameraFraming::View TrayCameraFraming::Framed(float aspect, float minOrthographicSize) const {
  const float first = strip ? strip->fixedPos.x : 0.0f;
  const float spacing = strip ? strip->spacing : 1.0f;
  const int count = std::max(1, setCount);
  // Sized as for the longest of the usual trays, so tiles keep their size from box to box.
  const Extent sizing = ExtentOf(std::max(count, kSameSizeUpTo), first, spacing, setReach);
  const Extent row = ExtentOf(count, first, spacing, setReach);
  const float halfWidth = std::max({minOrthographicSize * aspect, (sizing.right - sizing.left) * 0.5f,
                                    (row.right - row.left) * 0.5f});
  // A row that fits stands in the middle; a longer one starts at the left edge and scrolls.
  const bool fits = row.restRight - row.restLeft <= halfWidth * 2.0f;
  const float x = fits ? (row.restLeft + row.restRight) * 0.5f : row.left + halfWidth;
  return {x, halfWidth / aspect};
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
