/*
 * Holds RGBA pixels in memory, filled with a colour, decoded from an image or painted later by a
 * stored function. Reads and single-pixel writes first run a pending drawing through
 * DrawIfDeferred, while Fill discards it. Edits leave the version alone until Apply takes the next
 * number from a counter shared by all textures.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"
#include "engine/render/PngEncoding.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
// Starts at 1 so that the first Apply already differs from the 0 a version begins with.
std::uint64_t g_nextVersion = 1;

std::uint8_t ToByte(float channel) {
  // Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and is stored as 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// The buffer is sized from the clamped members, not the arguments, so even a 0 x 0 request gets
// one pixel.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
  Fill(fill);
  Apply();
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<void(Texture&)> draw) {
  auto texture = std::make_shared<Texture>(width, height, Color::Clear());
  // Set after construction, because the constructor calls Fill, which clears any pending drawing.
  texture->pendingDraw_ = std::move(draw);
  return texture;
}

void Texture::DrawNow() const {
  const std::function<void(Texture&)> draw = std::move(pendingDraw_);
  // Cleared before the drawing runs, so a drawing that reads this texture does not start DrawNow
  // again.
  pendingDraw_ = nullptr;
  // Drawn on a blank twin and moved in: the drawing may read and write pixels freely, and a
  // reader that holds this texture as const still sees one unchanging picture.
  Texture canvas(width_, height_, Color::Clear());
  draw(canvas);
  // The twin has the same size, so width_ and height_ still fit the buffer. This texture's version
  // stays as it was.
  pixels_ = std::move(canvas.pixels_);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Texture '{}' could not be opened", path);
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  auto texture = LoadFromMemory(bytes, path);
  if (texture) texture->SetName(path);
  return texture;
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const std::vector<std::uint8_t>& encoded,
                                                 std::string_view what) {
  int width = 0, height = 0, channels = 0;
  // The closing 4 asks for four channels whatever the file holds, which the row length below
  // depends on.
  stbi_uc* decoded = encoded.empty() ? nullptr
                                     : stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()),
                                                             &width, &height, &channels, 4);
  if (!decoded) {
    Log::Error("Texture '{}' is not a readable image: {}", what,
               encoded.empty() ? "no data" : stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height);
  // Files store the top row first; textures keep the bottom row first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // With height 3, file row 0 lands in texture row 2.
    std::memcpy(texture->pixels_.data() + row * (height - 1 - y), decoded + row * y, row);
  }
  stbi_image_free(decoded);
  // The constructor published the white fill; this gives the decoded pixels a version of their
  // own.
  texture->Apply();
  return texture;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
  DrawIfDeferred();
  return EncodeRgbaPng(width_, height_, pixels_);
}

Color Texture::GetPixel(int x, int y) const {
  DrawIfDeferred();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Four bytes per pixel, row by row: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 =
  // 36.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Runs before the write, or the pending drawing would later replace the edit; a write outside
  // the image has already returned without triggering it.
  DrawIfDeferred();
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

void Texture::Fill(Color color) {
  // A fill covers every pixel, so a drawing still pending would only be painted over.
  pendingDraw_ = nullptr;
  const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], rgba, 4);
}

void Texture::Apply() { version_ = g_nextVersion++; }

}  // namespace engine
