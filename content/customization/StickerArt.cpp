/*
 * Turns a sticker code into a picture and keeps one texture per code. StickerPicture returns the
 * cached texture, or creates a deferred one whose callback later runs DrawStickerPicture. That
 * paints on a temporary canvas through Draw and lets the canvas write the result, with its white
 * card, into the texture.
 */
#include "content/customization/StickerArt.h"

#include "content/customization/StickerArtDrawings.h"

#include <map>

namespace content {
namespace {

using game::LBStickerCode;
using namespace sticker_art;

// Single drawings are matched by name; the numbered families are matched by range and get a number
// counted from 1, so Insect_3 calls Insect(c, 3). This relies on the codes of a family being
// consecutive. A code that matches nothing leaves the canvas empty, and the finished picture is
// then fully transparent.
void Draw(LBStickerCode code, StickerArtCanvas& c) {
  const int n = static_cast<int>(code);
  switch (code) {
    case LBStickerCode::Burger: return Burger(c);
    case LBStickerCode::HotDog: return HotDog(c);
    case LBStickerCode::Popsicle: return Popsicle(c);
    case LBStickerCode::Pineapple: return Pineapple(c);
    case LBStickerCode::Watermealon: return Watermelon(c);
    case LBStickerCode::Avacado: return Avocado(c);
    case LBStickerCode::JuiceGlass: return JuiceGlass(c);
    case LBStickerCode::ConeIceCream: return ConeIceCream(c);
    case LBStickerCode::LollyPop: return LollyPop(c);
    case LBStickerCode::Bunny: return Bunny(c);
    case LBStickerCode::Cactus: return Cactus(c);
    case LBStickerCode::Cat: return Cat(c);
    case LBStickerCode::RainBow: return Rainbow(c);
    case LBStickerCode::Ipod: return MusicPlayer(c);
    case LBStickerCode::Unicorn_1_DR: return Unicorn(c, false);
    case LBStickerCode::Unicorn_2_DR: return Unicorn(c, true);
    case LBStickerCode::Kitty_1_DR: return Kitty(c);
    default: break;
  }
  if (n >= static_cast<int>(LBStickerCode::Pride_1) && n <= static_cast<int>(LBStickerCode::Pride_8)) {
    return Pride(c, n - static_cast<int>(LBStickerCode::Pride_1) + 1);
  }
  if (n >= static_cast<int>(LBStickerCode::Valentine_1) && n <= static_cast<int>(LBStickerCode::Valentine_3)) {
    return Valentine(c, n - static_cast<int>(LBStickerCode::Valentine_1) + 1);
  }
  if (n >= static_cast<int>(LBStickerCode::Insect_1) && n <= static_cast<int>(LBStickerCode::Insect_6)) {
    return Insect(c, n - static_cast<int>(LBStickerCode::Insect_1) + 1);
  }
}

}  // namespace

// Overwrites every pixel of the square, so earlier contents of the texture don't matter.
void DrawStickerPicture(LBStickerCode code, engine::Texture& picture) {
  StickerArtCanvas canvas(kStickerArtSize);
  Draw(code, canvas);
  canvas.Finish(picture);
}

std::shared_ptr<engine::Texture> StickerPicture(LBStickerCode code) {
  if (code == LBStickerCode::none) return nullptr;
  // The art never changes, so one drawing serves every World of the process.
  static std::map<LBStickerCode, std::shared_ptr<engine::Texture>> cache;
  // Inserts a null entry on first use; the reference lets the new texture be stored in the map
  // directly.
  auto& picture = cache[code];
  if (!picture) {
    // Drawn when a tile or a card first shows it, or a stamp reads it: a scene that builds every
    // tile does not pay for 34 drawings it may never show.
    picture = engine::Texture::Deferred(kStickerArtSize, kStickerArtSize,
                                        [code](engine::Texture& texture) { DrawStickerPicture(code, texture); });
    // The callback above holds the code by value, since it may run long after this call has
    // returned.
    picture->SetName(std::string("sticker ") + game::ToString(code));
  }
  return picture;
}

}  // namespace content
