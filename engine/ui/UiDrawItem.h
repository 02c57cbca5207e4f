#pragma once
// One thing for the backend to draw on top of the 3D scene: everything already resolved to
// screen pixels (origin bottom-left) and final colours (graphic colour × button tint × canvas
// group alpha). UiRenderer::Collect lists them back to front.
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Sprite;

struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const GameObject* object = nullptr;  // for debugging and picking; valid this frame only
  int sortingOrder = 0;                // of the canvas it is on

  Rect rect{};              // screen pixels
  Vector2 pivot{0.5f};      // normalised in rect: the centre of rotation
  float rotation = 0.0f;    // degrees counter-clockwise about the pivot (the element's own z)
  bool flipX = false, flipY = false;  // a negative scale mirrors the picture
  Color color = Color::White();

  // Image. A null sprite is a flat panel of the colour.
  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1.0f;      // 1 unless imageType is Filled
  float cornerRadius = 0.0f;    // pixels, at most half the shorter side
  Vector4 sliceBorder{0.0f};    // pixels on the screen: left, bottom, right, top

  // Text
  std::string text;
  float fontSize = 0.0f;        // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0.0f;    // pixels
  Color shadowColor = Color::Clear();
  Vector2 shadowOffset{0.0f};   // pixels
};

}  // namespace engine
