#pragma once
// Draws the rising feedback texts of the current World (a praise, a cross) as labels over the
// scene and under the UI canvases: at the screen point where the main camera sees them, as tall
// on the screen as their height in world units at that distance, faded and popped in as they age,
// with a soft edge in the opposite shade so they read on any background.
namespace engine::gl {

class UiPainter;

// Call between the painter's Begin and End, before the canvases.
void DrawFloatTexts(UiPainter& painter);

}  // namespace engine::gl
