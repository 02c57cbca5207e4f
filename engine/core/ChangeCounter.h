#pragma once
// A process-wide count of the changes of one kind. A cache remembers the count it was built at
// and is stale once the count has moved; counts never repeat, across Worlds too.
#include <cstdint>

namespace engine {

template <typename Kind>
class ChangeCounter {
 public:
  static std::uint64_t Current() { return count_; }
  static void NoteChange() { ++count_; }

 private:
  static inline std::uint64_t count_ = 1;
};

}  // namespace engine
