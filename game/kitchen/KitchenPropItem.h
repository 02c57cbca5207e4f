#pragma once
// One table variant or prop of the kitchen, with the effect it plays when an upgrade brings it in.
#include "engine/core/Engine.h"

namespace engine {
class Feedback;
}  // namespace engine

namespace game {

class KitchenPropItem : public engine::Behaviour {
 public:
  int Code = 0;
  engine::Ref<engine::Feedback> propUpgrade_FB;

  // Plays only for this item's own code.
  void PlayFeedback(int code);
};

}  // namespace game
