#pragma once
// The stickers a box can be decorated with. A member's name is also the save key under which a
// sticker won as a daily reward is recorded.
#include <cstdint>
#include <string>

namespace game {

enum class LBStickerCode : std::int32_t {
  none = 0, Burger = 1, HotDog = 2, Popsicle = 3, Pineapple = 4, Watermealon = 5, Avacado = 6,
  JuiceGlass = 7, ConeIceCream = 8, LollyPop = 9, Bunny = 10, Cactus = 11, Cat = 12, RainBow = 13,
  Ipod = 14, Pride_1 = 15, Pride_2 = 16, Pride_3 = 17, Pride_4 = 18, Pride_5 = 19, Pride_6 = 20,
  Pride_7 = 21, Pride_8 = 22, Valentine_1 = 23, Valentine_2 = 24, Valentine_3 = 25, Insect_1 = 26,
  Insect_2 = 27, Insect_3 = 28, Insect_4 = 29, Insect_5 = 30, Insect_6 = 31, Unicorn_1_DR = 32,
  Unicorn_2_DR = 33, Kitty_1_DR = 34,
};

const char* ToString(LBStickerCode code);
// The code whose member name is `name`, or none.
LBStickerCode StickerCodeFromName(const std::string& name);

}  // namespace game
