#pragma once
// The picture of the finished arrangement, shown while a special level is played, and a small
// cheer for every completed layer.
#include "engine/core/Engine.h"

namespace engine {
class Feedback;
}

namespace game {

enum class MiniLevelState : std::int32_t;
enum class MiniLevelType : std::int32_t;

class TargetImageShower : public engine::Behaviour {
 public:
  static constexpr float kHideDelay = 2.0f;

  engine::Ref<engine::GameObject> targetImage;
  engine::Ref<engine::Feedback> placed_FB;

  void OnMiniLvlState(MiniLevelState state, MiniLevelType type);
  void Disable();
  void PlayFeedback();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine HideAfterDelay();
  void SetShown(bool shown);

  bool listeningForLevels_ = false;
};

}  // namespace game
