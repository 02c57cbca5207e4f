/*
 * Checks that the device clock follows the machine until it is set and then advances with the
 * World's frames, and that its local reading agrees with the C library.
 */
#include "engine/time/DeviceClock.h"

#include "tests/support/WorldTest.h"

#include <ctime>

namespace {

using namespace std::chrono;
using engine::DeviceClock;

class DeviceClockTest : public testing_support::WorldTest {};

TEST_F(DeviceClockTest, IsTheMachinesClockUntilSetThenRunsWithTheWorld) {
  EXPECT_LT(abs(DeviceClock::Get().Now() - system_clock::now()), seconds(5));

  const auto set = system_clock::from_time_t(1'800'000'000);
  DeviceClock::Get().Set(set);
  EXPECT_EQ(DeviceClock::Get().Now(), set);
  world().StepSeconds(2.5);
  // Rounding to milliseconds absorbs the small error of summing frame times.
  EXPECT_EQ(round<milliseconds>(DeviceClock::Get().Now() - set), milliseconds(2500));

  // A new World is a fresh start of the process: the machine's clock again.
  world_.reset();
  // The old World is gone before this one is built, so two never exist at once.
  world_ = std::make_unique<engine::World>();
  EXPECT_LT(abs(DeviceClock::Get().Now() - system_clock::now()), seconds(5));
}

TEST_F(DeviceClockTest, LocalNowIsTheSameInstantInTheDevicesTimeZone) {
  const std::time_t instant = 1'800'000'000;
  DeviceClock::Get().Set(system_clock::from_time_t(instant));
  std::tm local{};
  localtime_r(&instant, &local);
  const auto shown = DeviceClock::Get().LocalNow();
  const year_month_day date{floor<days>(shown)};
  const hh_mm_ss time{shown - floor<days>(shown)};
  // localtime_r supplies the expected values, so the test holds in whatever zone the machine uses;
  // tm_year counts from 1900 and tm_mon from 0.
  EXPECT_EQ(static_cast<int>(date.year()), local.tm_year + 1900);
  EXPECT_EQ(static_cast<unsigned>(date.month()), static_cast<unsigned>(local.tm_mon + 1));
  EXPECT_EQ(static_cast<unsigned>(date.day()), static_cast<unsigned>(local.tm_mday));
  EXPECT_EQ(time.hours().count(), local.tm_hour);
  EXPECT_EQ(time.minutes().count(), local.tm_min);
}

}  // namespace
