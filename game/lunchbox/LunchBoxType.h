#pragma once
#include <cstdint>
#include <string>

namespace game {

// The box models. The member name prefixes the model's persisted keys; LunchBox9 is the stacked
// model.
enum class LunchBoxType : std::int32_t {
  none = 0,
  LunchBox1 = 1,
  LunchBox2 = 2,
  LunchBox3 = 3,
  LunchBox4 = 4,
  LunchBox5 = 5,
  LunchBox6 = 6,
  LunchBox7 = 7,
  LunchBox8 = 8,
  LunchBox9 = 9,
};

std::string ToString(LunchBoxType type);

}  // namespace game
