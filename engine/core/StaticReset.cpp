#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {
namespace {
// A function-local static, so registrations from other translation units' static initialisers
// find it constructed.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

StaticReset::StaticReset(void (*reset)()) { Resets().push_back(reset); }

void StaticReset::ResetAll() {
  for (auto reset : Resets()) reset();
}

}  // namespace engine
