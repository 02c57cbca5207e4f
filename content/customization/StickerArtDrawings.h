#pragma once
// The drawings behind StickerPicture, grouped by theme in their own sources.
#include "content/customization/StickerArtCanvas.h"

#include <cstdint>

namespace content::sticker_art {

using Vec = StickerArtCanvas::Vec;
using Color = StickerArtCanvas::Color;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}
inline constexpr Color kInk = Rgb(0x3A2A28);
inline constexpr Color kWhite = Rgb(0xFFFFFF);

// Two dots with a glint, the face every critter sticker shares.
void Eyes(StickerArtCanvas& c, Vec left, Vec right, float radius);

void Burger(StickerArtCanvas& c);
void HotDog(StickerArtCanvas& c);
void Popsicle(StickerArtCanvas& c);
void Pineapple(StickerArtCanvas& c);
void Watermelon(StickerArtCanvas& c);
void Avocado(StickerArtCanvas& c);
void JuiceGlass(StickerArtCanvas& c);
void ConeIceCream(StickerArtCanvas& c);
void LollyPop(StickerArtCanvas& c);

void Bunny(StickerArtCanvas& c);
void Cat(StickerArtCanvas& c);
void Kitty(StickerArtCanvas& c);
void Unicorn(StickerArtCanvas& c, bool wholeBody);
// The six bugs: 1 ladybird, 2 bee, 3 butterfly, 4 caterpillar, 5 dragonfly, 6 ant.
void Insect(StickerArtCanvas& c, int which);

void Cactus(StickerArtCanvas& c);
void Rainbow(StickerArtCanvas& c);
void MusicPlayer(StickerArtCanvas& c);
// Eight rainbow motifs: 1 heart, 2 flag, 3 star, 4 badge, 5 heart in blue-pink-white,
// 6 heart in pink-purple-blue, 7 balloon, 8 ribbon.
void Pride(StickerArtCanvas& c, int which);
// 1 a heart, 2 two hearts, 3 a love letter.
void Valentine(StickerArtCanvas& c, int which);

}  // namespace content::sticker_art
