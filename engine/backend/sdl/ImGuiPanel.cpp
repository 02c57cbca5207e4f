#include "engine/backend/sdl/ImGuiPanel.h"

#include "engine/backend/sdl/FontLocator.h"
#include "engine/render/Screen.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace engine::sdl {
namespace {

// ImGui's own sizes suit a 96-dpi desktop; a phone-dense screen scales them up to the same
// physical size.
constexpr float kBaseDpi = 96.0f;
constexpr float kBaseFontPixels = 15.0f;

float PanelScale() { return std::max(1.0f, Screen::Dpi() / kBaseDpi); }

}  // namespace

bool ImGuiPanel::Init(SDL_Window* window, SDL_GLContext context, bool openGlEs, std::string& error) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // The panel keeps no files: its windows start where the panel puts them, every run.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  const float scale = PanelScale();
  ImGui::GetStyle().ScaleAllSizes(scale);
  std::string fontError;
  const std::filesystem::path font = gl::FindCjkFont(gl::FontFolders(), fontError);
  if (font.empty() || !io.Fonts->AddFontFromFileTTF(font.c_str(), kBaseFontPixels * scale)) {
    ImFontConfig config;
    config.SizePixels = 13.0f * scale;
    io.Fonts->AddFontDefault(&config);
  }
  // The SDL backend brings the key map, the clipboard and typed text; the pointer and the
  // display size come from the engine, so the panel sits in the game's screen like the UI does.
  if (!ImGui_ImplSDL2_InitForOpenGL(window, context)) {
    error = "the tool panel cannot use this window";
    ImGui::DestroyContext();
    return false;
  }
  if (!ImGui_ImplOpenGL3_Init(openGlEs ? "#version 300 es" : "#version 330 core")) {
    error = "the tool panel cannot draw with this OpenGL context";
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return false;
  }
  initialised_ = true;
  lastFrameCounter_ = SDL_GetPerformanceCounter();
  return true;
}

ImGuiPanel::~ImGuiPanel() {
  if (!initialised_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void ImGuiPanel::SetOpen(bool open) {
  open_ = open;
  if (!open) {
    windowAreas_.clear();
    mouseDown_ = pressedSinceFrame_ = false;
  }
}

bool ImGuiPanel::HandleEvent(const SDL_Event& event) {
  if (!initialised_) return false;
  switch (event.type) {
    case SDL_KEYUP:
      // A key that went down before a field took the keys must still come up for the game.
      ImGui_ImplSDL2_ProcessEvent(&event);
      return false;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_MOUSEWHEEL:
      if (!open_) return false;
      ImGui_ImplSDL2_ProcessEvent(&event);
      return event.type != SDL_MOUSEWHEEL && ImGui::GetIO().WantCaptureKeyboard;
    default:
      return false;
  }
}

void ImGuiPanel::PointerMoved(Vector2 screenPoint) {
  mouseX_ = screenPoint.x;
  mouseY_ = static_cast<float>(Screen::Height()) - screenPoint.y;
}

bool ImGuiPanel::TakesPointer(Vector2 screenPoint, bool pressed) {
  if (!open_) return false;
  PointerMoved(screenPoint);
  if (pressed) {
    pressTaken_ = IsOverPanel(screenPoint);
    if (!pressTaken_) return false;
    mouseDown_ = pressedSinceFrame_ = true;
    return true;
  }
  // A release belongs to whoever had the press: a drag out of the panel is still the panel's.
  const bool taken = pressTaken_;
  pressTaken_ = false;
  mouseDown_ = false;
  return taken;
}

bool ImGuiPanel::IsOverPanel(Vector2 screenPoint) const {
  const float x = screenPoint.x, y = static_cast<float>(Screen::Height()) - screenPoint.y;
  return std::any_of(windowAreas_.begin(), windowAreas_.end(),
                     [&](const Area& a) { return x >= a.left && x < a.right && y >= a.top && y < a.bottom; });
}

void ImGuiPanel::NoteWindowAreas() {
  windowAreas_.clear();
  for (ImGuiWindow* window : GImGui->Windows) {
    if (!window->Active || window->Hidden || (window->Flags & (ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_NoInputs))) continue;
    windowAreas_.push_back({window->Pos.x, window->Pos.y, window->Pos.x + window->Size.x, window->Pos.y + window->Size.y});
  }
}

void ImGuiPanel::Render(int framebufferWidth, int framebufferHeight) {
  if (!initialised_ || !open_ || !drawer_) return;
  ImGuiIO& io = ImGui::GetIO();
  const float width = static_cast<float>(std::max(Screen::Width(), 1)), height = static_cast<float>(std::max(Screen::Height(), 1));
  io.DisplaySize = ImVec2(width, height);
  io.DisplayFramebufferScale = ImVec2(framebufferWidth / width, framebufferHeight / height);
  const Uint64 now = SDL_GetPerformanceCounter();
  io.DeltaTime = std::max(1e-4f, static_cast<float>(now - lastFrameCounter_) / static_cast<float>(SDL_GetPerformanceFrequency()));
  lastFrameCounter_ = now;
  io.MousePos = ImVec2(mouseX_, mouseY_);
  io.MouseDown[0] = mouseDown_ || pressedSinceFrame_;
  pressedSinceFrame_ = false;

  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  drawer_();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  NoteWindowAreas();
}

}  // namespace engine::sdl
