/*
 * Converts sticker codes to names and back through one table indexed by the code's value.
 */
#include "game/customization/LBStickerCode.h"

#include <array>

namespace game {
namespace {
// Position is the code: entry 1 is Burger, entry 34 Kitty_1_DR. A new name has to stand at its
// enum value, or both conversions shift.
constexpr std::array<const char*, 35> kNames = {
    "none",        "Burger",      "HotDog",       "Popsicle",    "Pineapple", "Watermealon", "Avacado",
    "JuiceGlass",  "ConeIceCream", "LollyPop",    "Bunny",       "Cactus",    "Cat",         "RainBow",
    "Ipod",        "Pride_1",     "Pride_2",      "Pride_3",     "Pride_4",   "Pride_5",     "Pride_6",
    "Pride_7",     "Pride_8",     "Valentine_1",  "Valentine_2", "Valentine_3", "Insect_1",  "Insect_2",
    "Insect_3",    "Insect_4",    "Insect_5",     "Insect_6",    "Unicorn_1_DR", "Unicorn_2_DR", "Kitty_1_DR",
};
}  // namespace

const char* ToString(LBStickerCode code) {
  // A negative code becomes a huge index, so the single bound check covers both ends.
  const auto index = static_cast<std::size_t>(code);
  return index < kNames.size() ? kNames[index] : "none";
}

LBStickerCode StickerCodeFromName(const std::string& name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<LBStickerCode>(i);
  }
  return LBStickerCode::none;
}

}  // namespace game
