#pragma once
// Puts the saved colour on a box model when it shows, and, on the box being decorated, applies
// and saves each colour the player chooses. Level boxes only load (updateOnlyOnEnable).
#include "engine/core/Engine.h"
#include "game/customization/LunchBoxColor.h"

#include <memory>
#include <vector>

namespace game {

class LunchBoxData;

class LunchBoxColorUpdate : public engine::Behaviour {
 public:
  std::shared_ptr<const LunchBoxColorDataSO> colorData;
  std::vector<engine::Ref<LunchBoxMesh>> allLunchBoxMeshes;
  engine::Ref<LunchBoxData> lunchBoxData;
  bool updateOnlyOnEnable = false;

  void SetLunchBoxColor(LunchBoxColor color);
  void UpdateColorFromSaved();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string ColorKey() const;
};

}  // namespace game
