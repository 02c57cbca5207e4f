#include "content/customization/StickerArt.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::LBStickerCode;

TEST(StickerArt, EveryStickerHasItsOwnPictureOnACardWithClearCorners) {
  EXPECT_EQ(content::StickerPicture(LBStickerCode::none), nullptr);
  std::set<std::uint64_t> seen;
  for (int code = 1; code <= static_cast<int>(LBStickerCode::Kitty_1_DR); ++code) {
    const auto sticker = static_cast<LBStickerCode>(code);
    SCOPED_TRACE(game::ToString(sticker));
    const auto picture = content::StickerPicture(sticker);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), content::kStickerArtSize);
    EXPECT_EQ(picture->GetHeight(), content::kStickerArtSize);
    EXPECT_EQ(content::StickerPicture(sticker), picture) << "drawn once";
    const int last = content::kStickerArtSize - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(picture->GetPixel(x, y).a, 0.0f);
    int covered = 0;
    for (std::size_t i = 3; i < picture->Pixels().size(); i += 4) covered += picture->Pixels()[i] > 128;
    const float share = covered / float(content::kStickerArtSize * content::kStickerArtSize);
    EXPECT_GT(share, 0.2f) << "big enough to read on a box";
    EXPECT_LT(share, 0.95f) << "a shape, not a square";
    std::uint64_t fingerprint = 1469598103934665603ull;
    for (std::uint8_t byte : picture->Pixels()) fingerprint = (fingerprint ^ byte) * 1099511628211ull;
    EXPECT_TRUE(seen.insert(fingerprint).second) << "no two stickers look alike";
  }
}

}  // namespace
