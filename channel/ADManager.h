#pragma once
// The channel's ads, by placement name. Answers arrive later on the main loop, never inside the
// call that asked.
#include "engine/math/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace channel {

enum class ADResult : int { NotReady = -1, Success = 0, Failed = 1 };

const char* ToString(ADResult result);

class ADInfo {
 public:
  ADInfo() = default;
  explicit ADInfo(bool isPlayAgain) : isPlayAgain_(isPlayAgain) {}
  // The player also took the second video.
  bool GetIsPlayAgain() const { return isPlayAgain_; }

 private:
  bool isPlayAgain_ = false;
};

using AdCallback = std::function<void(ADResult, const ADInfo&)>;
using AdStartCallback = std::function<void()>;

class ADManager {
 public:
  // A full-screen ad (or, for "banner", the banner); `callBackFun` is called once with the
  // outcome, `adStartFun` when the ad appears. Either may be empty.
  static void OpenAd(const std::string& adName, AdCallback callBackFun = {},
                     AdStartCallback adStartFun = {});
  static bool IsAdReady(const std::string& adName);
  // Whether the placement is open at this global level number.
  static bool IsAdBeOpenInLevel(const std::string& adName, int level);

  // A native ad drawn inside a screen rectangle (pixels), now or once one has loaded.
  static void OpenYsAd(const engine::Rect& rect, const std::string& adName);
  static void OpenYsAdWhenReady(const engine::Rect& rect, const std::string& adName);
  // Removes a native ad or the banner.
  static void CloseAd(const std::string& adName);

  // The native ad's content as JSON text: {"id", "title", "desc", "button"}.
  static std::string GetNativeData(const std::string& adName);
  // A message ad in `showRect` whose `clickRect` areas are clickable; `callBackFun1` is called
  // when it closes, `callBackFun2` when it opens.
  static void ShowMsgAD(const std::string& adName, const engine::Rect& showRect,
                        const std::vector<engine::Rect>& clickRect, AdCallback callBackFun1,
                        AdCallback callBackFun2);
  static void CloseMSGAD(const std::string& adName);
};

}  // namespace channel
