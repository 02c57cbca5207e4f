#pragma once
// Haptic pulses with a global enable flag. A desktop has no motor: pulses are counted (tests and
// the debug overlay read the count) and otherwise ignored.
namespace engine {

class Haptics {
 public:
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // strength 0..1, duration in seconds; ignored while disabled.
  static void Pulse(float strength = 0.5f, float duration = 0.05f);
  static int PulseCount();
  static void ResetCount();
};

}  // namespace engine
