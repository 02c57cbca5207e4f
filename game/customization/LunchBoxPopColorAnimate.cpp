/*
 * Runs a coroutine that recolours the meshes gathered under this object, one scheme per wait, with
 * an index that outlives disabling.
 */
#include "game/customization/LunchBoxPopColorAnimate.h"

namespace game {

void LunchBoxPopColorAnimate::OnEnable() {
  allLunchBoxMeshes.clear();
  for (LunchBoxMesh* mesh : GetGameObject()->GetComponentsInChildren<LunchBoxMesh>(true)) allLunchBoxMeshes.emplace_back(mesh);
  PopupOpened = true;
  StartCoroutine(CycleColors());
}

void LunchBoxPopColorAnimate::OnDisable() { PopupOpened = false; }

engine::Routine LunchBoxPopColorAnimate::CycleColors() {
  while (PopupOpened) {
    // Waiting first keeps the loop yielding even when the colour data is missing and the round is
    // skipped.
    co_await engine::Seconds(switchTime);
    if (!lbColorDataSO || lbColorDataSO->LunchBoxColors.empty()) continue;
    const auto& colors = lbColorDataSO->LunchBoxColors;
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colors.size())) colorIndex = 0;
    colors[colorIndex].ApplyTo(allLunchBoxMeshes);
    // With four schemes, index 3 wraps to 0.
    colorIndex = (colorIndex + 1) % static_cast<int>(colors.size());
  }
}

}  // namespace game
