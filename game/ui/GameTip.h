#pragma once
// A one-line tip banner any component can show for a while, through GameTip::instance. The
// banner is visible exactly while its object is active.
#include "engine/core/Engine.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GameTip : public engine::Behaviour {
 public:
  static inline engine::Ref<GameTip> instance;

  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Image> bg;

  // Shows `info` and hides the banner after `delay` seconds of real time, whatever the game clock
  // does meanwhile. A later tip replaces the text; every tip's own timer still hides the banner.
  void ShowTip(const std::string& info, float delay);
  // Makes text and background transparent, keeping their hues, for a tip that fades in.
  void UpdateUIOnShow();
  void PlayTipAnim() {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine HideAfter(float delay);
  engine::GameObject* Banner() const;

  static inline engine::StaticReset s_reset{[] { instance = nullptr; }};
};

}  // namespace game
