#pragma once
// Classes with static state register how to reset it; every new World runs all resets, so each
// test (and each World in one process) starts as a fresh process would.
//
//   static inline engine::StaticReset s_reset{[] { s_Instance = nullptr; }};
namespace engine {

class StaticReset {
 public:
  explicit StaticReset(void (*reset)());
  static void ResetAll();
};

}  // namespace engine
