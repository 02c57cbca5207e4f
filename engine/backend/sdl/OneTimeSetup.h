#pragma once
// GPU setup that is done once, either the first time it is needed or earlier when there is time
// for it (shader compiles are the dearest part of starting on a software rasteriser); every
// later call gives the first outcome without trying again.
#include "engine/log/Log.h"

#include <string>
#include <utility>

namespace engine::gl {

class OneTimeSetup {
 public:
  // `build(error)` returns whether it worked, with what went wrong in `error`.
  template <typename Build>
  bool Run(std::string& error, Build&& build) {
    if (!done_) {
      done_ = true;
      ok_ = std::forward<Build>(build)(failure_);
    }
    if (!ok_) error = failure_;
    return ok_;
  }
  // For the point of use in a frame: a failure is logged the one time it happens and the caller
  // leaves out what it would have drawn.
  template <typename Build>
  bool Ensure(Build&& build) {
    const bool first = !done_;
    std::string error;
    const bool ok = Run(error, std::forward<Build>(build));
    if (!ok && first) Log::Error("{}", error);
    return ok;
  }

 private:
  bool done_ = false, ok_ = false;
  std::string failure_;
};

}  // namespace engine::gl
