/*
 * Checks texture pixels from editing through PNG files and back, the sprites cut from textures,
 * and pictures drawn on demand. Pixels are stored as four bytes each with the bottom row first,
 * while PNG files start with the top row, so loading and encoding both flip the image. Edits do
 * not change the version until Apply is called. A deferred texture knows its size from the start
 * but runs its paint function when its pixels are first needed, and at most once.
 */
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <functional>

namespace {

using engine::Color;
using engine::Texture;

TEST(Texture, PixelsEditAndApplyBumpsTheVersion) {
  Texture texture(4, 2, Color::Hex(0x102030));
  EXPECT_EQ(texture.Pixels().size(), 4u * 2 * 4);
  EXPECT_EQ(texture.GetPixel(3, 1), Color::Hex(0x102030));
  const auto before = texture.Version();

  texture.SetPixel(1, 0, Color(1, 0, 0, 0.5f));
  texture.SetPixel(-1, 0, Color::Black());  // off the image: ignored
  // Column 4 is one past the last of a width of 4. Wrapped round, it would land on the row above.
  texture.SetPixel(4, 0, Color::Black());
  EXPECT_EQ(texture.Version(), before);
  texture.Apply();
  EXPECT_GT(texture.Version(), before);
  // Stored in a byte, 0.5 * 255 = 127.5 has to be rounded, so the value read back may be off by a
  // fraction of 1/255.
  EXPECT_NEAR(texture.GetPixel(1, 0).a, 0.5f, 1.0f / 255);
  EXPECT_EQ(texture.GetPixel(9, 9), texture.GetPixel(3, 1));  // reads clamp to the edge
  EXPECT_EQ(texture.GetPixel(0, 0), Color::Hex(0x102030));

  texture.Fill(Color::White());
  EXPECT_EQ(texture.GetPixel(1, 0), Color::White());
}

TEST(Texture, DecodesPngsBottomRowFirst) {
  // A 1x2 PNG: red on top, blue below, as files store images.
  const unsigned char rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};
  std::vector<std::uint8_t> bytes;
  // The PNG writer hands over its output through this callback, with the vector passed as the
  // untyped first argument. Appending keeps it right even if the data comes in pieces.
  const auto append = [](void* out, void* data, int size) {
    auto* begin = static_cast<std::uint8_t*>(data);
    static_cast<std::vector<std::uint8_t>*>(out)->insert(static_cast<std::vector<std::uint8_t>*>(out)->end(),
                                                         begin, begin + size);
  };
  ASSERT_NE(stbi_write_png_to_func(append, &bytes, 1, 2, 4, rgba, 4), 0);

  const auto texture = Texture::LoadFromMemory(bytes);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 1);
  EXPECT_EQ(texture->GetHeight(), 2);
  EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(texture->GetPixel(0, 1), Color(1, 0, 0, 1));
}

TEST(Texture, EncodedPngsDecodeToTheSamePixelsTopRowFirst) {
  // Odd sides and every byte value, so a row or a channel out of place shows.
  for (auto [width, height] : {std::pair{1, 1}, {3, 5}, {64, 7}}) {
    // Shows the size as one number: 3 x 5 reads 305 and 64 x 7 reads 6407.
    SCOPED_TRACE(width * 100 + height);
    Texture texture(width, height);
    std::uint8_t next = 7;
    // The byte wraps at 256, and because 37 is odd, all 256 values come up before one repeats: 44,
    // 81, 118 and so on. The 64 x 7 image has 1792 bytes and so holds them all.
    for (std::uint8_t& byte : texture.MutablePixels()) byte = next += 37;
    const std::vector<std::uint8_t> png = texture.EncodePng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    int w = 0, h = 0, channels = 0;
    // Decoded without Texture, because a flip missing from both its encoder and its loader would
    // cancel out in the round trip below.
    stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(channels, 4);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // The last stored row is the top of the picture, so it has to equal the first row of the file.
    EXPECT_TRUE(std::equal(decoded, decoded + row, texture.Pixels().end() - row)) << "the file starts with the top row";
    stbi_image_free(decoded);
    const auto again = Texture::LoadFromMemory(png);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Pixels(), texture.Pixels());
  }
}

TEST(Texture, UnreadableFilesGiveNullWithAReason) {
  engine::LogCapture log;
  EXPECT_EQ(Texture::Load("/nonexistent/lid.png"), nullptr);
  EXPECT_TRUE(log.Contains("/nonexistent/lid.png"));
  EXPECT_EQ(Texture::LoadFromMemory({'n', 'o', 't', ' ', 'p', 'n', 'g'}, "sticker"), nullptr);
  EXPECT_TRUE(log.Contains("sticker"));
  EXPECT_EQ(Texture::LoadFromMemory({}), nullptr);
}

TEST(Sprite, RectIsClippedToItsTextureAndGivesUvs) {
  auto atlas = std::make_shared<Texture>(200, 100);
  // In pixels on a 200 x 100 texture: 100/200, 50/100, 50/200 and 50/100 give the UVs. A 50 pixel
  // side measuring 0.5 means 100 pixels to a world unit.
  const auto icon = engine::Sprite::Create(atlas, {100, 50, 50, 50}, {0.5f, 0});
  EXPECT_EQ(icon->UVRect(), (engine::Rect{0.5f, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(icon->WorldSize(), engine::Vector2(0.5f, 0.5f));

  engine::LogCapture log;
  const auto clipped = engine::Sprite::Create(atlas, {150, 80, 100, 100});
  // Cut at the texture's edges: 200 - 150 = 50 wide and 100 - 80 = 20 high, with one log line for
  // the cut.
  EXPECT_EQ(clipped->GetRect(), (engine::Rect{150, 80, 50, 20}));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(engine::Sprite::Create(nullptr)->UVRect(), engine::Rect{});
}

}  // namespace

TEST(Texture, ADeferredPictureIsDrawnOnceWhenItsPixelsAreFirstRead) {
  int drawings = 0;
  const auto paint = [&drawings](Texture& canvas) {
    ++drawings;
    // This read happens while the drawing is under way, so it must not start the drawing again.
    EXPECT_EQ(canvas.GetPixel(0, 0), Color::Clear()) << "drawn on a blank texture";
    canvas.SetPixel(1, 0, Color::Hex(0xFF8000));
  };
  struct Case {
    const char* reader;
    std::function<Color(Texture&)> read;
  };
  // Pixel (1, 0) is the second in the bottom row, so its bytes start at offset 4.
  const Case cases[] = {
      {"GetPixel", [](Texture& t) { return t.GetPixel(1, 0); }},
      {"Pixels", [](Texture& t) { return Color(t.Pixels()[4] / 255.0f, t.Pixels()[5] / 255.0f, t.Pixels()[6] / 255.0f); }},
      {"MutablePixels", [](Texture& t) { return Color(t.MutablePixels()[4] / 255.0f, t.MutablePixels()[5] / 255.0f, t.MutablePixels()[6] / 255.0f); }},
      {"EncodePng", [](Texture& t) { return Texture::LoadFromMemory(t.EncodePng())->GetPixel(1, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    drawings = 0;
    // A new texture for each reader, since once drawn it could not show whether that reader starts
    // the drawing.
    const auto texture = Texture::Deferred(3, 2, paint);
    EXPECT_EQ(texture->GetWidth(), 3);
    EXPECT_EQ(texture->GetHeight(), 2);
    EXPECT_EQ(drawings, 0) << "nothing drawn until the pixels are wanted";
    EXPECT_EQ(c.read(*texture), Color::Hex(0xFF8000));
    EXPECT_EQ(texture->GetPixel(1, 0), Color::Hex(0xFF8000));
    EXPECT_EQ(drawings, 1);
  }

  drawings = 0;
  const auto overwritten = Texture::Deferred(3, 2, paint);
  overwritten->SetPixel(0, 1, Color::Black());
  // The drawing has to come before the edit, or paint would run later over a texture that is no
  // longer blank.
  EXPECT_EQ(drawings, 1) << "an edit lands on the drawn picture";
  EXPECT_EQ(overwritten->GetPixel(1, 0), Color::Hex(0xFF8000));
  EXPECT_EQ(overwritten->GetPixel(0, 1), Color::Black());

  drawings = 0;
  const auto filled = Texture::Deferred(3, 2, paint);
  filled->Fill(Color::White());
  // Fill drops the pending drawing. Were it kept, this read would run paint and turn the pixel
  // orange.
  EXPECT_EQ(filled->GetPixel(1, 0), Color::White()) << "a fill covers the drawing for good";
  EXPECT_EQ(drawings, 0);
}
