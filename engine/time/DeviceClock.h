#pragma once
// The date and time the device shows, which its owner can set to anything. One per World, so a
// test can set it and then watch it advance with the World's running time; until then it is the
// machine's own clock.
#include "engine/core/World.h"

#include <chrono>
#include <optional>

namespace engine {

class DeviceClock : public WorldSystem {
 public:
  // A reading of a wall clock, as a calendar shows it: no time zone attached.
  using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

  // The current World's.
  static DeviceClock& Get();

  std::chrono::system_clock::time_point Now() const;
  // Now, in the device's time zone.
  LocalTime LocalNow() const;

  // The device shows this instant from now on, advancing with the World's running time.
  void Set(std::chrono::system_clock::time_point now);

 private:
  struct Setting {
    std::chrono::system_clock::time_point at;
    double worldTime = 0;  // RealtimeSinceStartup when it was set
  };
  std::optional<Setting> set_;
};

}  // namespace engine
