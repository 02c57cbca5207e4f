#pragma once
// A short message over a dimmed screen that, after a while, rises and fades away; each message
// is its own object, made from the "HongbaoStarterFloatTipCanvas" resource.
#include "engine/core/Engine.h"

#include <string>

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine

namespace game::HongbaoStarter {

class HongbaoFloatTips : public engine::Behaviour {
 public:
  static constexpr const char* kResourceName = "HongbaoStarterFloatTipCanvas";
  static constexpr float kHideSeconds = 0.5f;
  static constexpr float kRise = 100.0f;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Canvas> mask;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::CanvasGroup> canvasGroupMask;
  engine::Ref<engine::Text> txtMsg;

  // Null, with a warning, when the resource is missing.
  static HongbaoFloatTips* Show(const std::string& msg, float delayHideSeconds);
  void ShowMsg(const std::string& msg, float delayHideSeconds);

 protected:
  void Awake() override;

 private:
  engine::Routine HideLater(float delay);
};

}  // namespace game::HongbaoStarter
