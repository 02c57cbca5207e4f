#pragma once
// A spot in the showcase room where a finished box can be set down, watched by a character. Once
// a box stands on it its trigger goes quiet.
#include "engine/core/Engine.h"
#include "game/showcase/LunchBoxPlacePointState.h"

namespace engine {
class Collider;
}

namespace game {

class ShowCaseCharacter;

class LunchBoxPlacePoint : public engine::Behaviour {
 public:
  engine::Ref<ShowCaseCharacter> showCaseCharacter;

  LunchBoxPlacePointState State() const { return state; }
  ShowCaseCharacter* GetShowCaseCharacter() const;
  void ChangeState(LunchBoxPlacePointState newState);

  LunchBoxPlacePointState state = LunchBoxPlacePointState::none;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
