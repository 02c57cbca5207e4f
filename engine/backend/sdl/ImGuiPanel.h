#pragma once
// The developer's tool panel: a Dear ImGui context drawn into the game's frame, above the UI and
// the overlay, in the game's screen points. It takes the pointer where one of its windows is
// (and for the whole of a press that began there), and the keys while one of its fields is
// being typed into. Nothing of ImGui exists until a panel is set.
#include "engine/backend/Backend.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace engine::sdl {

class ImGuiPanel {
 public:
  // The GL context must be current. False, with why in `error`, when ImGui cannot draw with it.
  bool Init(SDL_Window* window, SDL_GLContext context, bool openGlEs, std::string& error);
  // The context must be current.
  ~ImGuiPanel();

  void SetDrawer(Backend::ToolPanelDrawer drawer) { drawer_ = std::move(drawer); }
  void SetOpen(bool open);
  bool IsOpen() const { return open_; }

  // Keys, typed text and the wheel while the panel is open; true when the game must not see the
  // event (a field of the panel has the keys).
  bool HandleEvent(const SDL_Event& event);
  void PointerMoved(Vector2 screenPoint);
  bool TakesPointer(Vector2 screenPoint, bool pressed);

  // Draws the panel into the bound framebuffer of this many pixels, which shows the whole screen.
  void Render(int framebufferWidth, int framebufferHeight);

 private:
  struct Area {
    float left, top, right, bottom;  // ImGui's pixels: screen points, origin top-left
  };
  bool IsOverPanel(Vector2 screenPoint) const;
  void NoteWindowAreas();

  Backend::ToolPanelDrawer drawer_;
  bool initialised_ = false;
  bool open_ = false;
  float mouseX_ = -1, mouseY_ = -1;
  bool mouseDown_ = false;
  bool pressedSinceFrame_ = false;  // a press and its release within one frame still click
  bool pressTaken_ = false;
  std::vector<Area> windowAreas_;  // where the panel's windows were on the last drawn frame
  Uint64 lastFrameCounter_ = 0;
};

}  // namespace engine::sdl
