#pragma once
// Switches every button of its object tree on and off together.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class ButtonInteractableDisable : public engine::Behaviour {
 public:
  const std::vector<engine::Ref<engine::Button>>& Buttons() const { return allButtonComp; }
  void IsInterctable();
  void IsNotInterctable();

 protected:
  void OnEnable() override;

 private:
  void SetInteractable(bool interactable);

  std::vector<engine::Ref<engine::Button>> allButtonComp;
};

}  // namespace game
