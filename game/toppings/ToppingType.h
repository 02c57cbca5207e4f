#pragma once
#include <cstdint>

namespace game {

// The kinds of topping a shaker can sprinkle.
enum class ToppingType : std::int32_t { none = 0, ChocoChip = 1 };

const char* ToString(ToppingType type);

}  // namespace game
