/*
 * Picks the first aspect-ratio band that holds the camera's aspect and applies its view settings
 * to the camera, the spotlight and an optional object.
 */
#include "game/core/ResolutionHandler.h"

#include "engine/render/Camera.h"

namespace game {

void ResolutionHandler::Start() {
  if (cam) Apply(cam->Aspect());
}

bool ResolutionHandler::Apply(float aspect) {
  engine::Log::Debug("Aspect {}", aspect);
  for (const ResolutionCamData& band : resData) {
    // Both ends belong to the band, so with 0.4 to 0.5 listed before 0.5 to 0.6, an aspect of 0.5
    // takes the first.
    if (aspect < band.aspectRange.x || aspect > band.aspectRange.y) continue;
    engine::Log::Debug("------Movement---------2222--");
    if (SpotLight) {
      engine::Transform* light = SpotLight->GetTransform();
      // Reads the whole position back so that x and z stay as placed in the scene and only the
      // height changes.
      engine::Vector3 position = light->GetLocalPosition();
      position.y = band.SpotLightPos;
      light->SetLocalPosition(position);
    }
    if (cam) cam->SetFieldOfView(band.FOV);
    if (band.objectToMove) {
      engine::Transform* moved = band.objectToMove->GetTransform();
      if (band.isLocalMove) {
        moved->SetLocalPosition(band.objectPos);
      } else {
        moved->SetPosition(band.objectPos);
      }
    }
    return true;
  }
  return false;
}

}  // namespace game
