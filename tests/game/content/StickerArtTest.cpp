/*
 * Checks the sticker pictures and the canvas they can be drawn with. The first test walks the
 * sticker codes, asks for each picture twice to see that it is shared, then reads its pixels for
 * clear corners, a sensible covered area and a fingerprint not met before. The second test draws
 * each shape in two ways, through its own method and through a plain fill of the whole canvas, and
 * wants byte-equal results.
 */
#include "content/customization/StickerArt.h"
#include "content/customization/StickerArtCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

using game::LBStickerCode;

TEST(StickerArt, EveryStickerHasItsOwnPictureOnACardWithClearCorners) {
  EXPECT_EQ(content::StickerPicture(LBStickerCode::none), nullptr);
  std::set<std::uint64_t> seen;
  // The walk starts at 1, past none, and ends at Kitty_1_DR. It counts on the codes between being
  // without gaps, and a sticker numbered above that one would not be visited.
  for (int code = 1; code <= static_cast<int>(LBStickerCode::Kitty_1_DR); ++code) {
    const auto sticker = static_cast<LBStickerCode>(code);
    SCOPED_TRACE(game::ToString(sticker));
    const auto picture = content::StickerPicture(sticker);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), content::kStickerArtSize);
    EXPECT_EQ(picture->GetHeight(), content::kStickerArtSize);
    EXPECT_EQ(content::StickerPicture(sticker), picture) << "drawn once";
    const int last = content::kStickerArtSize - 1;
    // Alpha must be exactly zero in the four corner pixels, so even a faint soft edge reaching a
    // corner fails.
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(picture->GetPixel(x, y).a, 0.0f);
    int covered = 0;
    // Pixels lie as four bytes each with alpha last, so the count starts at index 3 and moves by
    // 4. A pixel counts as covered from alpha 129 up, which leaves out the fainter part of soft
    // edges.
    for (std::size_t i = 3; i < picture->Pixels().size(); i += 4) covered += picture->Pixels()[i] > 128;
    const float share = covered / float(content::kStickerArtSize * content::kStickerArtSize);
    EXPECT_GT(share, 0.2f) << "big enough to read on a box";
    EXPECT_LT(share, 0.95f) << "a shape, not a square";
    std::uint64_t fingerprint = 1469598103934665603ull;
    // Mixing a byte in before the multiplication makes the result depend on the order of bytes as
    // well as their values. Unsigned overflow simply wraps. Identical pictures give identical
    // fingerprints, so the insert below fails for a copy.
    for (std::uint8_t byte : picture->Pixels()) fingerprint = (fingerprint ^ byte) * 1099511628211ull;
    EXPECT_TRUE(seen.insert(fingerprint).second) << "no two stickers look alike";
  }
}

}  // namespace

namespace {

using content::StickerArtCanvas;
using Vec = StickerArtCanvas::Vec;

// The shape methods fill only around where each shape lies; what they cover must be what a fill
// of the whole canvas covers, also for thin, turned and off-canvas shapes.
TEST(StickerArtCanvas, ShapesCoverTheSamePixelsAsAFillOfTheWholeCanvas) {
  const engine::Color ink(0.2f, 0.5f, 0.9f, 0.8f);
  const std::vector<Vec> zigzag = {{0.1f, 0.2f}, {0.5f, 0.9f}, {0.6f, 0.3f}, {0.95f, 0.05f}};
  struct Case {
    const char* name;
    std::function<void(StickerArtCanvas&)> method;
    StickerArtCanvas::Shape shape;
  };
  // The numbers in a row's method call and in its shape must match, or the two canvases would show
  // different things. The lambdas hold ink and zigzag by reference, which works because both
  // outlive the loop.
  const Case cases[] = {
      {"circle", [&](auto& c) { c.Circle({0.3f, 0.6f}, 0.2f, ink); }, StickerArtCanvas::CircleShape({0.3f, 0.6f}, 0.2f)},
      {"thin turned ellipse", [&](auto& c) { c.Ellipse({0.5f, 0.5f}, {0.45f, 0.02f}, 30, ink); },
       StickerArtCanvas::EllipseShape({0.5f, 0.5f}, {0.45f, 0.02f}, 30)},
      {"turned round rect", [&](auto& c) { c.RoundRect({0.5f, 0.4f}, {0.3f, 0.1f}, 0.05f, 55, ink); },
       StickerArtCanvas::RoundRectShape({0.5f, 0.4f}, {0.3f, 0.1f}, 0.05f, 55)},
      {"polygon", [&](auto& c) { c.Polygon(zigzag, ink); }, StickerArtCanvas::PolygonShape(zigzag)},
      {"heart over the edge", [&](auto& c) { c.Heart({0.9f, 0.1f}, 0.4f, ink); },
       StickerArtCanvas::HeartShape({0.9f, 0.1f}, 0.4f)},
      {"star", [&](auto& c) { c.Star({0.5f, 0.5f}, 0.45f, 0.2f, 5, 12, ink); },
       StickerArtCanvas::StarShape({0.5f, 0.5f}, 0.45f, 0.2f, 5, 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StickerArtCanvas bounded(64), whole(64);
    c.method(bounded);
    whole.Fill(c.shape, ink);
    engine::Texture a(64, 64), b(64, 64);
    bounded.Finish(a);
    whole.Finish(b);
    // The comparison has no tolerance: a bounding area one pixel too tight cuts off an edge pixel
    // and shows up here.
    EXPECT_EQ(a.Pixels(), b.Pixels());
  }
}

}  // namespace
