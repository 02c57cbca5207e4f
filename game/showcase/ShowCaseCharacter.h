#pragma once
// A character of the showcase room who cheers when a box is opened in front of them.
#include "engine/core/Engine.h"

namespace engine {
class Animator;
class Feedback;
}  // namespace engine

namespace game {

class ShowCaseCharacter : public engine::Behaviour {
 public:
  static constexpr const char* kReactionIndex = "REACTIONINDEX";

  engine::Ref<engine::Feedback> happyReaction_FB;

  void LunchBoxOpenReaction();

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game
