/*
 * Reports a failed assertion through a replaceable handler, then aborts even if that handler
 * returns.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

void PrintFailure(const AssertFailure& failure) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s: %.*s\n", failure.file, failure.line, failure.condition,
               static_cast<int>(failure.message.size()), failure.message.data());
}

AssertHandler& Handler() {
  // Created on first use, so assertions during static initialisation find it ready.
  static AssertHandler handler = PrintFailure;
  return handler;
}

}  // namespace

void AssertFailed(const char* condition, std::string_view message, const char* file, int line) {
  Handler()({condition, message, file, line});
  std::abort();
}

AssertHandler SetAssertHandler(AssertHandler handler) {
  // An empty handler brings back the stderr printer; calling an empty one would throw.
  if (!handler) handler = PrintFailure;
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace engine
