#include "content/camera/BoxShotFraming.h"

#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxModel.h"
#include "engine/render/Camera.h"
#include "game/lunchbox/LunchBoxData.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Vector3;

void BoxShotFraming::OnEnable() { game::LunchBoxData::s_LunchBoxType_event.Add(this, &BoxShotFraming::OnLunchBoxType); }

void BoxShotFraming::OnDisable() {
  game::LunchBoxData::s_LunchBoxType_event.Remove(this, &BoxShotFraming::OnLunchBoxType);
}

void BoxShotFraming::OnLunchBoxType(game::LunchBoxType type) {
  // A box without a model (the stacked box, a test's bare box) keeps the shots as posed.
  const BoxModel* model = BoxModels::Default().Find(type);
  halfExtents_ = model ? Vector3(model->inner.x * 0.5f + kWallThickness, model->wallHeight,
                                 model->inner.y * 0.5f + kWallThickness)
                       : Vector3(0.0f);
}

float BoxShotFraming::FitScale(Vector3 position, engine::Quaternion rotation, float verticalFov, float aspect) const {
  const Vector3 forward = rotation * Vector3(0.0f, 0.0f, 1.0f);
  const Vector3 right = rotation * Vector3(1.0f, 0.0f, 0.0f);
  const float reach = std::tan(engine::Mathf::Deg2Rad * verticalFov * 0.5f) * aspect * (1.0f - sideMargin);
  // Scaled by s the camera stands at s * position; a corner p is inside the sides while
  // |right.(p - s position)| <= reach * forward.(p - s position), which is linear in s.
  const float drift = reach * glm::dot(position, forward);
  float scale = 1.0f;
  for (float x : {-1.0f, 1.0f}) {
    for (float y : {0.0f, 1.0f}) {
      for (float z : {-1.0f, 1.0f}) {
        const Vector3 corner = halfExtents_ * Vector3(x, y, z);
        for (float side : {-1.0f, 1.0f}) {
          const float outside = side * glm::dot(corner, right) - reach * glm::dot(corner, forward);
          const float gain = drift - side * glm::dot(position, right);
          // Backing away only helps while it brings the corner inwards.
          if (outside > 0.0f && gain < 0.0f) scale = std::max(scale, outside / -gain);
        }
      }
    }
  }
  return std::min(scale, maxScale);
}

void BoxShotFraming::LateUpdate() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  const engine::Transform* shot = camera->GetTransform();
  const float target =
      FitScale(shot->GetLocalPosition(), shot->GetLocalRotation(), camera->GetFieldOfView(), camera->Aspect());
  const float current = GetTransform()->GetLocalScale().x;
  const float dt = static_cast<float>(engine::World::Current().DeltaTime());
  const float next = placed_ ? engine::Mathf::Lerp(current, target, 1.0f - std::exp(-followRate * dt)) : target;
  placed_ = true;
  GetTransform()->SetLocalScale(Vector3(next));
}

}  // namespace content
