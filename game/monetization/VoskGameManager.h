#pragma once
// The scene's holder of the channel panels, the background music and the congratulation flag.
// One per scene: `instance` is the one of the current scene.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace game {

class AdDoubleVideoRewardPanel;
class GamePanel;
class OppoAdView;

class VoskGameManager : public engine::Behaviour {
 public:
  static inline engine::Ref<VoskGameManager> instance;

  engine::Ref<GamePanel> gamePanel;
  engine::Ref<AdDoubleVideoRewardPanel> adDoubleVideoRewardPanel;
  // The confirmation before undo and reload on OPPO channels.
  engine::Ref<OppoAdView> oppoAdView;
  // True while the congratulation panel after a box waits for its continue button.
  bool congratsWaiting = true;
  engine::Ref<engine::GameObject> settingBtn;
  engine::Ref<engine::GameObject> settingPopup;
  engine::Ref<engine::AudioSource> bgm;

  // The settings button shows only during the very first mini level of the game.
  void SetSetingBtn(bool active);
  void OnSettingBtnClick();
  void SetMusicMuted(bool muted);

 protected:
  void Awake() override;
};

}  // namespace game
