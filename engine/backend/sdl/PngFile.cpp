/*
 * Writes and reads frames as four-channel PNG files through stb, returning false with a message in
 * `error` on failure; a failed read leaves the image as it was.
 */
#include "engine/backend/sdl/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

bool WritePng(const std::filesystem::path& file, const FrameImage& image, std::string& error) {
  // The size must match exactly, so a 2 by 3 frame needs 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    error = "there is no frame to write";
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool ReadPng(const std::filesystem::path& file, FrameImage& image, std::string& error) {
  int width = 0, height = 0, channels = 0;
  // The 4 makes stb expand the pixels to RGBA whatever the file holds.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    error = "cannot read " + file.string() + ": " + stbi_failure_reason();
    return false;
  }
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace engine
