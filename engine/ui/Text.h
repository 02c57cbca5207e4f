#pragma once
// A UTF-8 label on a canvas, drawn in the game's CJK-capable font. fontSize is in canvas units;
// the text wraps within its rect and is placed by alignment. Outline and shadow are optional.
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <string>

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int GetFontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  TextAnchor GetAlignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool GetBold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

  // An outline of this colour and width (canvas units); alpha 0 or width 0 means none.
  void SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? width : 0.0f;
  }
  Color GetOutlineColor() const { return outlineColor_; }
  float GetOutlineWidth() const { return outlineWidth_; }
  // A drop shadow of this colour at this offset (canvas units, y up); alpha 0 means none.
  void SetShadow(Color color, Vector2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
  }
  Color GetShadowColor() const { return shadowColor_; }
  Vector2 GetShadowOffset() const { return shadowOffset_; }

  void Describe(UiDrawItem& item, const UiFrame& frame) const override;

  // What every text shows for its own: the game's words stay in its source language and are put
  // into the player's language only when drawn. The default shows them unchanged.
  using Translator = std::function<const std::string&(const std::string&)>;
  static void SetTranslator(Translator translator);
  static const std::string& Translate(const std::string& text);

 private:
  std::string text_;
  int fontSize_ = 40;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool bold_ = false;
  Color outlineColor_ = Color::Clear();
  float outlineWidth_ = 0.0f;
  Color shadowColor_ = Color::Clear();
  Vector2 shadowOffset_{2.0f, -2.0f};
};

}  // namespace engine
