#pragma once
// An RGBA8 image, edited on the CPU (painting, generated art) and drawn by the backend, which
// uploads it again whenever Apply() has bumped its version. Row 0 is the bottom row, as uvs read.
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
 public:
  Texture(int width, int height, Color fill = Color::White());

  // A picture that `draw` paints onto the blank texture the first time anything reads or edits
  // its pixels: generated art that is never shown (or not yet) costs nothing while a scene loads.
  static std::shared_ptr<Texture> Deferred(int width, int height, std::function<void(Texture&)> draw);

  // Null, with a logged reason, when the file is missing or not an image.
  static std::shared_ptr<Texture> Load(const std::string& path);
  static std::shared_ptr<Texture> LoadFromMemory(const std::vector<std::uint8_t>& encoded,
                                                 std::string_view what = "image");
  // The image as a PNG file's bytes (top row first, as files keep it).
  std::vector<std::uint8_t> EncodePng() const;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Coordinates outside the image are clamped when reading and ignored when writing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);
  // width * height * 4 bytes, bottom row first.
  const std::vector<std::uint8_t>& Pixels() const {
    DrawIfDeferred();
    return pixels_;
  }
  std::vector<std::uint8_t>& MutablePixels() {
    DrawIfDeferred();
    return pixels_;
  }
  // Publishes the edits to the backend.
  void Apply();
  std::uint64_t Version() const { return version_; }

  FilterMode GetFilterMode() const { return filter_; }
  void SetFilterMode(FilterMode mode) { filter_ = mode; }
  WrapMode GetWrapMode() const { return wrap_; }
  void SetWrapMode(WrapMode mode) { wrap_ = mode; }

 private:
  void DrawIfDeferred() const {
    if (pendingDraw_) DrawNow();
  }
  void DrawNow() const;

  int width_, height_;
  std::string name_;
  // Mutable so that reading a deferred picture draws it: to every reader it has always held it.
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::function<void(Texture&)> pendingDraw_;
  std::uint64_t version_ = 0;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
};

}  // namespace engine
