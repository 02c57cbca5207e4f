#pragma once
// Switches objects on and off when it starts (a badge that appears, a hint that goes away).
// Objects destroyed meanwhile are skipped.
#include "engine/core/GameObject.h"
#include "engine/facilities/FeedbackPart.h"

#include <vector>

namespace engine {

class SetActivePart : public FeedbackPart {
 public:
  SetActivePart() = default;
  SetActivePart(std::vector<GameObject*> activate, std::vector<GameObject*> deactivate);

  SetActivePart& Activate(GameObject* object);
  SetActivePart& Deactivate(GameObject* object);

 protected:
  void OnPlay(Feedback& feedback, Vector3 position) override;

 private:
  std::vector<Ref<GameObject>> activate_;
  std::vector<Ref<GameObject>> deactivate_;
};

}  // namespace engine
