/*
 * On enable, gathers the box's meshes, subscribes to the chosen colour and then restores the saved
 * one. Saving and loading share ColorKey, and the value stored is the name of the colour code.
 */
#include "game/customization/LunchBoxColorUpdate.h"

#include "game/core/SimpleSaveSystem.h"
#include "game/customization/LunchBoxColorSelecter.h"
#include "game/lunchbox/LunchBoxData.h"

#include <algorithm>

namespace game {

void LunchBoxColorUpdate::OnEnable() {
  lunchBoxData = GetComponent<LunchBoxData>();
  for (LunchBoxMesh* mesh : GetGameObject()->GetComponentsInChildren<LunchBoxMesh>(true)) {
    // Meshes assigned in the scene or found on an earlier enable are already listed; without this
    // check the list would grow with each activation.
    const bool listed = std::any_of(allLunchBoxMeshes.begin(), allLunchBoxMeshes.end(),
                                    [mesh](const auto& known) { return known.Get() == mesh; });
    if (!listed) allLunchBoxMeshes.emplace_back(mesh);
  }
  LunchBoxColorSelecter::s_selectedLBColor_event.Add(this, &LunchBoxColorUpdate::SetLunchBoxColor);
  UpdateColorFromSaved();
}

void LunchBoxColorUpdate::OnDisable() {
  LunchBoxColorSelecter::s_selectedLBColor_event.Remove(this, &LunchBoxColorUpdate::SetLunchBoxColor);
}

// The box type is part of the key, so each type keeps its own colour. Without a LunchBoxData the
// type none is used.
std::string LunchBoxColorUpdate::ColorKey() const {
  const LunchBoxData* data = lunchBoxData.Get();
  return ToString(data ? data->Type : LunchBoxType::none) + LunchBoxData::s_LunchBoxColor;
}

void LunchBoxColorUpdate::SetLunchBoxColor(LunchBoxColor color) {
  if (updateOnlyOnEnable) return;
  SimpleSaveSystem::Instance()->Save_LunchBoxColor(ColorKey(), ToString(color.colorCode));
  color.ApplyTo(allLunchBoxMeshes);
}

void LunchBoxColorUpdate::UpdateColorFromSaved() {
  if (!colorData) return;
  const std::string saved = SimpleSaveSystem::Instance()->Get_LunchBoxColor(ColorKey());
  for (const LunchBoxColor& color : colorData->LunchBoxColors) {
    // A saved name that no scheme has matches nothing, and the meshes keep their materials.
    if (ToString(color.colorCode) == saved) color.ApplyTo(allLunchBoxMeshes);
  }
}

}  // namespace game
