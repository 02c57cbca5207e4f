/*
 * Supplies the wall-clock time, which can be overridden: until Set is called it follows the system
 * clock, and afterwards it advances from the given moment by the world's real elapsed time.
 */
#include "engine/time/DeviceClock.h"

#include <ctime>

namespace engine {

DeviceClock& DeviceClock::Get() { return World::Current().GetSystem<DeviceClock>(); }

std::chrono::system_clock::time_point DeviceClock::Now() const {
  if (!set_) return std::chrono::system_clock::now();
  const double elapsed = World::Current().RealtimeSinceStartup() - set_->worldTime;
  return set_->at + std::chrono::round<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(elapsed));
}

DeviceClock::LocalTime DeviceClock::LocalNow() const {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(Now());
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The UTC offset is added to the time itself: 12:00 UTC with an offset of 7200 seconds gives
  // 14:00.
  return LocalTime{now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

void DeviceClock::Set(std::chrono::system_clock::time_point now) {
  set_ = Setting{now, World::Current().RealtimeSinceStartup()};
}

}  // namespace engine
