/*
 * Turns what a routine awaits into a RoutineWait in its promise, which the scheduler reads to
 * decide when to resume it. The factory functions stamp the wait with the current frame and fixed
 * step, plus a deadline or condition, and WaitAwaiter moves it into the promise on suspension.
 */
#include "engine/routine/Routine.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("a routine threw: {}", e.what());
  } catch (...) {
    Log::Error("a routine threw an unknown exception");
  }
  // An exception that escapes a routine ends the process once logged; it never reaches the code
  // that resumed the routine.
  std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace {
RoutineWait Begin(WaitKind kind) {
  RoutineWait wait;
  wait.kind = kind;
  World& world = World::Current();
  wait.frame = world.FrameCount();
  wait.fixedStep = world.FixedStepCount();
  return wait;
}
}  // namespace

void Routine::Awaiter::await_suspend(Handle parent) {
  // The wait is stored before the child starts, because the child runs at once and may finish
  // inside StartChild, which sets childFinished on this very wait.
  parent.promise().wait = Begin(WaitKind::Routine);
  World::Current().Routines().StartChild(child, parent.promise().taskId);
}

void detail::WaitAwaiter::await_suspend(Routine::Handle handle) {
  handle.promise().wait = std::move(wait);
}

detail::WaitAwaiter Seconds(float seconds) {
  RoutineWait wait = Begin(WaitKind::Seconds);
  wait.until = World::Current().Now() + seconds;
  return {std::move(wait)};
}

detail::WaitAwaiter RealSeconds(float seconds) {
  RoutineWait wait = Begin(WaitKind::RealSeconds);
  wait.until = World::Current().RealtimeSinceStartup() + seconds;
  return {std::move(wait)};
}

detail::WaitAwaiter NextFrame() { return {Begin(WaitKind::NextFrame)}; }
detail::WaitAwaiter EndOfFrame() { return {Begin(WaitKind::EndOfFrame)}; }
detail::WaitAwaiter FixedStep() { return {Begin(WaitKind::FixedStep)}; }

detail::WaitAwaiter detail::UntilCondition(std::function<bool()> condition) {
  RoutineWait wait = Begin(WaitKind::Until);
  wait.condition = std::move(condition);
  return {std::move(wait)};
}

}  // namespace engine
