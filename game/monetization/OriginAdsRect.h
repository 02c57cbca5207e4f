#pragma once
// A screen rectangle that a native ad is drawn into. Pop-ups that cover it hide the ad and
// draw it again once the last of them has closed.
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace game {

class OriginAdsRect : public engine::Behaviour {
 public:
  static inline engine::Ref<OriginAdsRect> currentOriginItem;
  static inline bool isShowing = false;
  static inline int popWindowsNum = 0;

  engine::Ref<engine::RectTransform> rectTrans;  // its own rectangle
  engine::Ref<engine::RectTransform> realTrans;  // where the ad is drawn

  void ShowAds(const std::string& place);
  static void CloseAds(const std::string& place);
  // Takes the ad off the screen; this stays the current item.
  void Hide(const std::string& place);
  void CheckShow(const std::string& place);
  static void HideCurrentOrigin();
  static void ShowCurrentOrigin();

 protected:
  void Start() override;

 private:
  static inline engine::StaticReset s_reset{[] {
    isShowing = false;
    popWindowsNum = 0;
  }};
};

}  // namespace game
