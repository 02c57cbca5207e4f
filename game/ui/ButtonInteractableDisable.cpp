/*
 * Collects the buttons beneath this object and sets their interactable state as a group. The list
 * is built on enable, so a switch made before the first enable reaches no buttons.
 */
#include "game/ui/ButtonInteractableDisable.h"

#include "engine/ui/Button.h"

#include <algorithm>

namespace game {

void ButtonInteractableDisable::OnEnable() {
  for (engine::Button* button : GetComponentsInChildren<engine::Button>(true)) {
    // Enabling again searches again; this check adds new buttons without listing known ones twice.
    const bool listed = std::any_of(allButtonComp.begin(), allButtonComp.end(),
                                    [button](const engine::Ref<engine::Button>& known) { return known.Get() == button; });
    if (!listed) allButtonComp.emplace_back(button);
  }
}

void ButtonInteractableDisable::IsInterctable() { SetInteractable(true); }
void ButtonInteractableDisable::IsNotInterctable() { SetInteractable(false); }

void ButtonInteractableDisable::SetInteractable(bool interactable) {
  for (const engine::Ref<engine::Button>& button : allButtonComp) {
    if (button) button->SetInteractable(interactable);
  }
}

}  // namespace game
