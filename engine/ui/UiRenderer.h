#pragma once
// What the backend draws of the UI each frame, already laid out:
//   std::vector<engine::UiDrawItem> items;
//   engine::UiRenderer::Collect(items);  // back to front
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class UiRenderer {
 public:
  // Replaces the list's contents with every visible graphic of the current World's canvases.
  // Fully transparent graphics are left out.
  static void Collect(std::vector<UiDrawItem>& items);
};

}  // namespace engine
