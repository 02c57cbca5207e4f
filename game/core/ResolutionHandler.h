#pragma once
// Adapts the field of view, the spotlight height and one object's position to the screen's
// aspect ratio, once at start.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Camera;
}

namespace game {

// One aspect-ratio band (width / height, both ends inclusive) and what it sets.
struct ResolutionCamData {
  engine::Vector2 aspectRange{0.0f, 0.0f};
  float FOV = 60.0f;
  float SpotLightPos = 0.0f;  // local height of the spotlight
  engine::Ref<engine::GameObject> objectToMove;
  engine::Vector3 objectPos{0.0f};
  bool isLocalMove = false;
};

class ResolutionHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> SpotLight;
  // In priority order: the first band that holds the aspect ratio wins.
  std::vector<ResolutionCamData> resData;

  // Applies the first matching band; false when none matched.
  bool Apply(float aspect);

 protected:
  void Start() override;
};

}  // namespace game
