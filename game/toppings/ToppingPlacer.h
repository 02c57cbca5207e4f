#pragma once
// The shaker over a filled box: the player picks a topping kind, shakes, and every shake drops one
// piece of that kind at each spawn point. Its OK button closes and finishes the box.
#include "engine/core/Engine.h"
#include "game/toppings/ToppingPlacerData.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class ToppingPlacer : public engine::Behaviour {
 public:
  static inline engine::Event<> s_ToppingsOk_Button_Clicked_event;

  static constexpr int maxShakes = 60;
  static constexpr const char* kShakeParameter = "Shake";

  // Scene data.
  std::vector<engine::Ref<engine::Transform>> spawnPoints;
  engine::Ref<engine::Transform> toppingsHolder;
  std::vector<ToppingPlacerData> data;
  bool insideGroundHiting = false;  // carried; not used

  int CurrentShakes() const { return currentShakes; }
  ToppingType SelectedToppingType() const { return selectedToppingType; }

  void OnToppingButton(ToppingType type);
  // Bound to the shake control: held down, the shaker shakes.
  void ShakeAnimation();
  void StopShakeAnimation();
  // One shake's drop; the shake clip calls it once per shake.
  void SpawnTopping();
  // Bound to the OK button.
  void ToppingsOk_Button_Clicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void SetShaking(bool shaking);

  int currentShakes = 0;  // never reset while the shaker exists
  ToppingType selectedToppingType = ToppingType::none;
  engine::Ref<engine::Animator> animator;
};

}  // namespace game
