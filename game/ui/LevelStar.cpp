/*
 * ShowStar only plays the feedback; disabling the component deactivates the star object itself.
 */
#include "game/ui/LevelStar.h"

#include "engine/facilities/Feedback.h"

namespace game {

void LevelStar::ShowStar() {
  if (starShow_FB) starShow_FB->Play();
}

void LevelStar::OnDisable() {
  if (star_Gobj) star_Gobj->SetActive(false);
}

}  // namespace game
