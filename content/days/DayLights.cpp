#include "content/days/DayLights.h"

#include "engine/render/Light.h"

namespace content {

using engine::GameObject;

GameObject* BuildDayLights() {
  GameObject* lights = engine::World::Current().CreateGameObject("Lights");
  GameObject* sun = engine::World::Current().CreateGameObject("Sun", lights->GetTransform());
  // High enough that a wall's shadow covers only a strip of the box floor beside it, and that the
  // foods' shadows fall on the floor rather than up the open lid.
  sun->GetTransform()->SetRotation(engine::Euler({66.0f, -30.0f, 0.0f}));
  auto* sunLight = sun->AddComponent<engine::Light>();
  sunLight->SetType(engine::LightType::Directional);
  sunLight->SetColor({1.0f, 0.96f, 0.9f, 1.0f});
  sunLight->SetIntensity(0.9f);
  sunLight->SetCastShadows(true);
  sunLight->SetShadowStrength(0.6f);

  GameObject* spot = engine::World::Current().CreateGameObject("SpotLight", lights->GetTransform());
  spot->GetTransform()->SetLocalPosition({0.0f, 4.4f, -0.6f});
  spot->GetTransform()->SetRotation(engine::Euler({90.0f, 0.0f, 0.0f}));
  auto* spotLight = spot->AddComponent<engine::Light>();
  spotLight->SetType(engine::LightType::Spot);
  spotLight->SetColor({1.0f, 0.93f, 0.82f, 1.0f});
  spotLight->SetIntensity(0.45f);
  spotLight->SetRange(9.0f);
  spotLight->SetSpotAngle(55.0f);
  return spot;
}

}  // namespace content
