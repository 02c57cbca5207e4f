/*
 * Fills a draw item from the label's settings, translating the words and turning canvas units into
 * pixels on each call, so the stored text stays in its source form.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

#include <cmath>

namespace engine {
namespace {

Text::Translator& CurrentTranslator() {
  static Text::Translator translator;
  return translator;
}

}  // namespace

void Text::SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }

const std::string& Text::Translate(const std::string& text) {
  const Translator& translator = CurrentTranslator();
  // Calling an empty std::function would throw, so without a translator the caller's own string is
  // returned by reference.
  return translator ? translator(text) : text;
}

void Text::Describe(UiDrawItem& item, const UiFrame& frame) const {
  // A mirrored label must not get a negative size: font size 40 at scale -1.5 gives 60 pixels.
  const float pixelsPerUnit = std::fabs(frame.scale.y);
  item.kind = UiDrawItem::Kind::Text;
  item.text = Translate(text_);
  item.fontSize = static_cast<float>(fontSize_) * pixelsPerUnit;
  item.alignment = alignment_;
  item.bold = bold_;
  item.outlineColor = outlineColor_;
  item.outlineWidth = outlineWidth_ * pixelsPerUnit;
  item.shadowColor = shadowColor_;
  item.shadowOffset = shadowOffset_ * glm::abs(frame.scale);
}

}  // namespace engine
