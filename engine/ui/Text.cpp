#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

#include <cmath>

namespace engine {

void Text::Describe(UiDrawItem& item, const UiFrame& frame) const {
  const float pixelsPerUnit = std::fabs(frame.scale.y);
  item.kind = UiDrawItem::Kind::Text;
  item.text = text_;
  item.fontSize = static_cast<float>(fontSize_) * pixelsPerUnit;
  item.alignment = alignment_;
  item.bold = bold_;
  item.outlineColor = outlineColor_;
  item.outlineWidth = outlineWidth_ * pixelsPerUnit;
  item.shadowColor = shadowColor_;
  item.shadowOffset = shadowOffset_ * glm::abs(frame.scale);
}

}  // namespace engine
