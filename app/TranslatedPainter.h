#pragma once
// Overlay drawing in the player's language: what the channel's simulated ads and pages write
// goes through the same table as the game's texts.
#include "engine/backend/Backend.h"
#include "engine/ui/Text.h"

#include <string>

namespace app {

class TranslatedPainter : public engine::OverlayPainter {
 public:
  explicit TranslatedPainter(engine::OverlayPainter& inner) : inner_(inner) {}

  void FillRoundedRect(const engine::Rect& rect, const engine::Color& color, float cornerRadius) override {
    inner_.FillRoundedRect(rect, color, cornerRadius);
  }
  void DrawText(std::string_view utf8, const engine::Rect& rect, float pixelSize, const engine::Color& color,
                Align align) override {
    inner_.DrawText(engine::Text::Translate(std::string(utf8)), rect, pixelSize, color, align);
  }

 private:
  engine::OverlayPainter& inner_;
};

}  // namespace app
