#pragma once
// A programmer's mistake: the message says what contract was broken. Always on. What a failure
// does is replaceable: tests turn it into an exception they can expect, a player could save a
// report first; the process never carries on past a broken contract.
#include <functional>
#include <string_view>

#define ENGINE_ASSERT(condition, message)                                              \
  do {                                                                                 \
    if (!(condition)) ::engine::AssertFailed(#condition, message, __FILE__, __LINE__); \
  } while (false)

namespace engine {

struct AssertFailure {
  const char* condition;
  std::string_view message;
  const char* file;
  int line;
};

using AssertHandler = std::function<void(const AssertFailure&)>;

// Runs the handler, which may throw to unwind; if it returns, the process aborts. The default
// handler prints "file:line: assertion failed: condition: message" to stderr.
[[noreturn]] void AssertFailed(const char* condition, std::string_view message, const char* file, int line);
// Installs `handler` (an empty one restores the default) and returns the one it replaces.
AssertHandler SetAssertHandler(AssertHandler handler);

}  // namespace engine
