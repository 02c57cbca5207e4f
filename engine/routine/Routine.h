#pragma once
// Timed sequences as C++20 coroutines. A routine is started on a Behaviour, runs at once up to
// its first wait and is then resumed by the World once per frame as its wait allows:
//
//   engine::Routine LunchBox::DelayChangeState(LunchBoxState state, float delay) {
//     co_await engine::Seconds(delay);
//     ChangeState(state);
//   }
//
// Every wait lasts at least one frame, also Seconds(0) and an Until whose condition already
// holds, so a change requested inside a handler applies after the current dispatch is over.
// Routines are member functions or take their arguments by value: a coroutine lambda that
// captures by reference dangles.
#include "engine/routine/RoutineFrames.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Until, Routine };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;                     // Seconds / RealSeconds: the clock value to reach
  std::int64_t frame = 0;               // the frame the wait began in
  std::int64_t fixedStep = 0;           // FixedStep: the fixed-step count it began at
  std::function<bool()> condition;      // Until
  bool childFinished = false;           // Routine: set when the awaited routine ends
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::uint64_t taskId = 0;

    // Frames come from a pool, so awaiting a routine each frame costs no heap allocation.
    static void* operator new(std::size_t size) { return routine_frames::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { routine_frames::Release(frame, size); }

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool IsValid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine starts it on the same behaviour and resumes the caller once it has ended.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{Release()}; }

 private:
  Handle handle_;
};

// What StartCoroutine returns: a name for a running routine, to stop it by.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game time.
detail::WaitAwaiter Seconds(float seconds);
// Real time, unaffected by the time scale.
detail::WaitAwaiter RealSeconds(float seconds);
detail::WaitAwaiter NextFrame();
// After the frame has been drawn.
detail::WaitAwaiter EndOfFrame();
// After the next physics step.
detail::WaitAwaiter FixedStep();
namespace detail {
detail::WaitAwaiter UntilCondition(std::function<bool()> condition);
}

// Checked once per frame, from the next frame on.
//
// The condition must capture only pointers, references and plain values (`[this]`, `[&box]`):
// g++ 12 destroys a lambda written inside a co_await expression twice, which would release a
// captured Ref or shared_ptr one time too many. A local of the routine, captured by reference,
// lives as long as the wait.
template <typename Condition>
detail::WaitAwaiter Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "Until: capture Refs, strings and shared pointers by reference (see the note above)");
  return detail::UntilCondition(std::function<bool()>(std::move(condition)));
}

}  // namespace engine
