#pragma once
// The native message ad shown with small panels and pop-ups: the ad's text in a label, the ad
// itself drawn by the channel over showRect with clickRectArr as its clickable areas. The item
// shows itself (scale 1) while the ad is up and shrinks to nothing otherwise.
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monetization/NativeData.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class ZorvMsgItem : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> showRect;
  std::vector<engine::Ref<engine::RectTransform>> clickRectArr;
  engine::Ref<engine::Text> descTxt;
  NativeData _nativeData;
  std::function<void()> callback;
  bool isOpen = false;
  bool isClickClosebtn = false;
  std::string Msg_text = "load_msg";

  // `callback` runs at once when no ad of that placement is ready.
  void Show(const std::string& parm, std::function<void()> callback);
  void Close();
  void CloseNativePanel();

 private:
  void OnOpened(bool success);
  void OnClosed(bool success);
  void SetShown(bool shown);
};

}  // namespace game
