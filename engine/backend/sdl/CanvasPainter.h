#pragma once
// Turns the UI's draw list into painter calls: panels and sprites (simple, nine-sliced, filled),
// rotated and mirrored as their objects are, and text with its shadow, outline and weight.
#include "engine/backend/sdl/GpuCache.h"
#include "engine/backend/sdl/UiPainter.h"
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine::gl {

class CanvasPainter {
 public:
  void Draw(const std::vector<UiDrawItem>& items, UiPainter& painter, GpuCache& cache);

 private:
  void DrawImage(const UiDrawItem& item, UiPainter& painter, GpuCache& cache);
  void DrawSliced(const UiDrawItem& item, const QuadStyle& style, const Texture& texture, UiPainter& painter);
  void DrawText(const UiDrawItem& item, UiPainter& painter);
};

}  // namespace engine::gl
