#pragma once
// The push video ad ("mini_video") drawn into a screen rectangle once one has loaded. Pop-ups
// that cover the screen hide it in pairs of HideCurrentZorvPushItem / ShowCurrentZorvPushItem.
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ZorvPushItem : public engine::Behaviour {
 public:
  static inline engine::Ref<ZorvPushItem> currentZorvPushItem;
  static inline int popWindowsNum = 0;

  engine::Ref<engine::RectTransform> content;
  bool isShowing = false;

  void Show();
  void Close();
  // Takes the ad off the screen; this stays the current item.
  void Hide();
  void CheckShow();
  static void HideCurrentZorvPushItem();
  static void ShowCurrentZorvPushItem();

 private:
  void Draw();

  static inline engine::StaticReset s_reset{[] { popWindowsNum = 0; }};
};

}  // namespace game
