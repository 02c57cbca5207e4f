#pragma once
// A panel that stays in the hierarchy and is shown and hidden through its canvas group, so it
// keeps its state between showings; it can bring the native ad strip with it.
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class PanelBase : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool isShowing = false;
  // Shows the native ad "load_msg" while the panel is up.
  bool showOriginAds = false;

  void Show();
  void Hide();

 private:
  void SetGroup(bool visible);
};

}  // namespace game
