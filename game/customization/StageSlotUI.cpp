/*
 * Switches a slot between two scene objects, showing one and hiding the other.
 */
#include "game/customization/StageSlotUI.h"

namespace game {

void StageSlotUI::Show(bool active) {
  if (engine::GameObject* on = active_Gobj.Get()) on->SetActive(active);
  if (engine::GameObject* off = notActive_Gobj.Get()) off->SetActive(!active);
}

}  // namespace game
