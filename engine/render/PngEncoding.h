#pragma once
// RGBA8 images as PNG files' bytes, quickly: a painting is saved on the frame the player presses
// OK, so speed matters more than the last few bytes.
#include <cstdint>
#include <vector>

namespace engine {

// `pixels` holds width * height * 4 bytes, bottom row first as textures keep them; the file has
// the top row first. Empty if compression fails.
std::vector<std::uint8_t> EncodeRgbaPng(int width, int height, const std::vector<std::uint8_t>& pixels);

}  // namespace engine
