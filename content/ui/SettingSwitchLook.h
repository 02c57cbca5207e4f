#pragma once
// How a settings switch shows whether it is on, besides its caption: a track with a knob at
// the right end (on, in green) or the left (off, in grey), and a face that greys out when off.
// The shape and the brightness tell it apart without the colours.
#include "engine/core/Engine.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace content {

class SettingSwitchLook : public engine::Behaviour {
 public:
  std::function<bool()> isOn;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> face, track, knob;
  engine::Ref<engine::Text> caption;
  engine::Color onFace, offFace;
  float knobTravel = 0;  // from the track's middle to either end

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Puts the track and knob on a switch button built by popup::MakeButton and keeps them current.
void AddSwitchLook(engine::Button* button, std::function<bool()> isOn);

}  // namespace content
