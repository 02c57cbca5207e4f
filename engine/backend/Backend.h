#pragma once
// The seam between the engine and the machine it runs on: a window with a renderer, an audio
// device and the platform's events (engine/backend/sdl), or nothing at all
// (engine/backend/headless). The player picks one at start-up; game code never sees which.
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

struct BackendSettings {
  std::string title;  // of the window: the game's name, given by the player
  int width = 540, height = 960;  // window size in desktop pixels
  bool fullscreen = false;
  bool vsync = true;
  // "" reads the screen off the window; "phone" or "tablet" forces the shape and density the
  // game sees and letterboxes it into the window.
  std::string device;
  bool audio = true;
  // An OpenGL ES 3.0 context instead of desktop 3.3 core: the renderer keeps to what both have,
  // and this keeps it honest (and runs on boards that only offer ES).
  bool openGlEs = false;
};

// The size and density a backend reports through engine::Screen.
struct ScreenShape {
  int width = 0, height = 0;
  float dpi = 0;
};
// The forced shape of --device phone|tablet; nothing for any other name.
bool DeviceScreenShape(std::string_view device, ScreenShape& out);

// Where a screen of one shape sits in a window area of another, in the area's pixels (origin
// bottom-left): the largest rectangle of the screen's proportions that fits, centred.
struct ViewRect {
  int x = 0, y = 0, width = 1, height = 1;
};
ViewRect FitScreen(int screenWidth, int screenHeight, int areaWidth, int areaHeight);
// The game is laid out for portrait screens up to a tablet's proportions. In a window area of
// any shape it gets the whole area, unless the area is wider than that: then a screen of the
// area's height at the tablet's proportions, centred, with bars either side (landscape, very
// wide windows, fullscreen on a desktop monitor).
inline constexpr float kWidestScreenAspect = 1600.0f / 2560.0f;
ViewRect PortraitScreenIn(int areaWidth, int areaHeight);

// A frame as pixels: RGBA8, top row first.
struct FrameImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// What the last frame drew, for tests and the player's statistics.
struct FrameStats {
  int cameras = 0;
  int sceneDrawCalls = 0;
  int uiItems = 0;
  int uiDrawCalls = 0;
  int glyphs = 0;
};

// Drawing above everything else (the player's simulated ad), in screen pixels with the origin
// at the bottom-left like the rest of the engine.
class OverlayPainter {
 public:
  enum class Align { Left, Center, Right };
  virtual ~OverlayPainter() = default;
  virtual void FillRoundedRect(const Rect& rect, const Color& color, float cornerRadius) = 0;
  // One line of text, vertically centred in `rect`.
  virtual void DrawText(std::string_view utf8, const Rect& rect, float pixelSize, const Color& color,
                        Align align) = 0;
};

class Backend {
 public:
  using OverlayDrawer = std::function<void(OverlayPainter&)>;
  // Sees every press and release of the primary pointer (screen point) before the game does;
  // true keeps it from the game.
  using PointerFilter = std::function<bool(Vector2 screenPoint, bool pressed)>;
  virtual ~Backend() = default;

  // Puts the backend's systems (renderer, audio device) into the world and sizes the Screen.
  virtual void Attach(World& world) = 0;
  // Takes the systems out again before the world ends.
  virtual void Detach(World& world) = 0;
  // Hands what happened since the last frame to the world: pointer and keys to its
  // InputSystem, going to the background and back as SetApplicationPaused. False once the
  // player has closed the window.
  virtual bool PollEvents(World& world) = 0;
  // The window closed because nothing more could be drawn (a shader the driver refused), not
  // because the player closed it: the runner reports it as a failed run.
  virtual bool ClosedByFailure() const { return false; }
  // The game is hidden (minimised): the player should wait instead of stepping.
  virtual bool IsSuspended() const = 0;
  // Shows the frame the world has just rendered.
  virtual void Present() = 0;
  // The last rendered frame as the window shows it (a pixel of it is the window pixel a click
  // there lands on); false when this backend draws nothing.
  virtual bool CaptureFrame(FrameImage& out) = 0;
  virtual FrameStats LastFrameStats() const = 0;
  // Converts a window pixel (origin top-left) to a screen point (origin bottom-left).
  virtual Vector2 WindowToScreen(Vector2 windowPixel) const = 0;
  // Called every frame after the UI is drawn.
  virtual void SetOverlay(OverlayDrawer drawer) = 0;
  // A developer's panel drawn with Dear ImGui over everything, the overlay included; `draw`
  // makes ImGui calls only and runs every frame the panel is open. F1 opens and closes it.
  // While it is under the pointer, or a field of it has the keys, the game gets neither. A
  // backend that draws nothing ignores it, and with no panel set nothing of ImGui runs.
  using ToolPanelDrawer = std::function<void()>;
  virtual void SetToolPanel(ToolPanelDrawer) {}
  virtual void SetToolPanelOpen(bool) {}
  virtual bool IsToolPanelOpen() const { return false; }
  void SetPointerFilter(PointerFilter filter) { pointerFilter_ = std::move(filter); }
  // A press or release of the primary pointer at a window pixel, as if the player made it
  // (scheduled clicks); it passes the filter like a real one.
  void InjectPointer(World& world, Vector2 windowPixel, bool pressed);
  // The primary pointer moving to a window pixel, as if the player moved it.
  void InjectPointerMove(World& world, Vector2 windowPixel);

 protected:
  // Filters, then hands the press or release to the world's input.
  void DeliverPointer(World& world, int button, Vector2 screenPoint, bool pressed);
  // The primary pointer moved: the world's input follows it, and so does the tool panel.
  void DeliverPointerMove(World& world, Vector2 screenPoint);
  // The tool panel sees the primary pointer before everyone else; true keeps a press or a
  // release from the filter and the game.
  virtual bool ToolPanelTakesPointer(Vector2, bool) { return false; }
  virtual void ToolPanelPointerMoved(Vector2) {}
  // A press on the bars beside the screen (a pillarboxed or letterboxed window) is nobody's:
  // it and its release never reach the game. A drag that leaves the screen still ends.
  static bool OnScreen(Vector2 screenPoint);

 private:
  PointerFilter pointerFilter_;
  bool pressOffScreen_[3] = {false, false, false};
};

std::unique_ptr<Backend> CreateHeadlessBackend(const BackendSettings& settings);
// A window with OpenGL and sound (only in builds with the window backend); null, with what went
// wrong in `error`, when no window or context can be had.
std::unique_ptr<Backend> CreateSdlBackend(const BackendSettings& settings, std::string& error);

}  // namespace engine
