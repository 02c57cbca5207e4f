#include "engine/backend/sdl/SdlBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/Gl.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

std::unique_ptr<Backend> CreateSdlBackend(const BackendSettings& settings, std::string& error) {
  return sdl::SdlBackend::Create(settings, error);
}

namespace sdl {
namespace {

// Bars around the screen (a forced device shape, or a window wider than the portrait layout)
// carry on the game's own background, so a window of another shape looks like the device's
// screen with a wider margin rather than a frame around it.
constexpr Color kLetterbox = gl::GlRenderer::kEmptyScreen;

std::uint8_t ColourByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// The frame's render step, handed to the backend; Detach cuts it off before the context goes.
class FrameRenderSystem final : public WorldSystem {
 public:
  explicit FrameRenderSystem(SdlBackend* backend) : backend_(backend) {}
  void Render() override {
    if (backend_) backend_->RenderFrame();
  }
  void Disconnect() { backend_ = nullptr; }

 private:
  SdlBackend* backend_;
};

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const BackendSettings& settings, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend(settings));
  if (!backend->Open(error)) return nullptr;
  return backend;
}

bool SdlBackend::Open(std::string& error) {
  // Touches are touches and the mouse is the mouse; neither pretends to be the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window (") + SDL_GetError() +
            "); run under a desktop or xvfb-run, or use --headless";
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      settings_.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings_.openGlEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the frame is drawn off screen and copied in
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  fullscreen_ = settings_.fullscreen;
  windowedWidth_ = std::max(settings_.width, 1);
  windowedHeight_ = std::max(settings_.height, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             windowedWidth_, windowedHeight_, flags);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string(settings_.openGlEs ? "cannot get an OpenGL ES 3.0 context: " : "cannot get an OpenGL 3.3 core context: ") +
            SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (SDL_GL_SetSwapInterval(settings_.vsync ? 1 : 0) != 0 && settings_.vsync) {
    Log::Warning("vsync is not available here: {}", SDL_GetError());
  }
  Log::Info("GL context {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  if (!renderer_->Init(error)) return false;
  forcedShape_ = DeviceScreenShape(settings_.device, shape_);
  UpdateScreen();
  return true;
}

SdlBackend::~SdlBackend() {
  // GL objects must go while their context is current.
  if (context_) {
    SDL_GL_MakeCurrent(window_, context_);
    toolPanel_.reset();
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlBackend::Attach(World& world) {
  UpdateScreen();
  world.SetSystem<FrameRenderSystem>(std::make_unique<FrameRenderSystem>(this));
  attached_ = &world;
  // Opening the sound server can take longer than a frame; the first frame does not wait for it.
  audioPending_ = settings_.audio;
  if (warmedUp_) OpenAudio();
}

void SdlBackend::Detach(World& world) {
  if (auto* hook = world.FindSystem<FrameRenderSystem>()) hook->Disconnect();
  if (auto* audio = world.FindSystem<AudioSystem>()) audio->SetDevice(nullptr);
  hasAudio_ = false;
  audioPending_ = false;
  attached_ = nullptr;
}

void SdlBackend::OpenAudio() {
  if (!audioPending_ || !attached_) return;
  audioPending_ = false;
  std::string reason;
  auto device = SdlAudioDevice::Open(reason);
  hasAudio_ = device != nullptr;
  if (device) {
    attached_->GetSystem<AudioSystem>().SetDevice(std::move(device));
  } else {
    Log::Warning("no audio device ({}); playing silently", reason);
  }
}

void SdlBackend::AfterFirstFrame() {
  std::string error;
  if (!renderer_->WarmUp(error)) failure_ = error;
  // The first copy into the window is where the driver builds its copy path (a shader of its
  // own on a software rasteriser): made now, into the back buffer the next frame clears first.
  if (renderer_->HasFrame()) renderer_->Target().BlitToWindow(viewX_, viewY_, viewWidth_, viewHeight_);
  OpenAudio();
}

void SdlBackend::UpdateScreen() {
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  windowWidth_ = std::max(windowWidth_, 1);
  windowHeight_ = std::max(windowHeight_, 1);
  drawableWidth_ = std::max(drawableWidth_, 1);
  drawableHeight_ = std::max(drawableHeight_, 1);
  if (forcedShape_) {
    Screen::SetSize(shape_.width, shape_.height);
    Screen::SetDpi(shape_.dpi);
    const ViewRect view = FitScreen(shape_.width, shape_.height, drawableWidth_, drawableHeight_);
    viewX_ = view.x;
    viewY_ = view.y;
    viewWidth_ = view.width;
    viewHeight_ = view.height;
  } else {
    const ViewRect view = PortraitScreenIn(drawableWidth_, drawableHeight_);
    Screen::SetSize(view.width, view.height);
    Screen::SetDpi(kWindowDpi * static_cast<float>(drawableWidth_) / windowWidth_);
    viewX_ = view.x;
    viewY_ = view.y;
    viewWidth_ = view.width;
    viewHeight_ = view.height;
  }
}

Vector2 SdlBackend::WindowToScreen(Vector2 windowPixel) const {
  const float px = windowPixel.x * drawableWidth_ / windowWidth_;
  const float py = drawableHeight_ - windowPixel.y * drawableHeight_ / windowHeight_;  // now y up
  return {(px - viewX_) / viewWidth_ * Screen::Width(), (py - viewY_) / viewHeight_ * Screen::Height()};
}

void SdlBackend::SetPaused(World& world, bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    world.GetSystem<InputSystem>().ReleaseAll();
    world.SetApplicationPaused(true);
    // A phone may kill a paused app without warning; whatever was saved must be on disk.
    PlayerPrefs::Save();
  } else {
    world.SetApplicationPaused(false);
  }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event, World& world) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPaused(world, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(world, false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      suspended_ = true;
      SetPaused(world, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      suspended_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreen();
      break;
    default:
      break;
  }
}

int SdlBackend::FingerIndex(SDL_FingerID finger, bool add) {
  auto found = std::find(fingers_.begin(), fingers_.end(), finger);
  if (found != fingers_.end()) return static_cast<int>(found - fingers_.begin());
  if (!add) return -1;
  // Reuse a free slot so ids stay small.
  auto free = std::find(fingers_.begin(), fingers_.end(), SDL_FingerID(-1));
  if (free != fingers_.end()) {
    *free = finger;
    return static_cast<int>(free - fingers_.begin());
  }
  fingers_.push_back(finger);
  return static_cast<int>(fingers_.size()) - 1;
}

bool SdlBackend::PollEvents(World& world) {
  if (presented_ && !warmedUp_) {
    warmedUp_ = true;
    AfterFirstFrame();
  }
  if (!failure_.empty()) {
    // Nothing more could be drawn: the player is told why and the game closes.
    Log::Error("{}", failure_);
    failure_.clear();
    closing_ = true;
    closedByFailure_ = true;
  }
  if (closing_) return false;
  InputSystem& input = world.GetSystem<InputSystem>();
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (toolPanel_ && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
      if (!event.key.repeat) SetToolPanelOpen(!toolPanel_->IsOpen());
      continue;
    }
    if (toolPanel_ && toolPanel_->HandleEvent(event)) continue;
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window, world);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
          DeliverPointerMove(world, WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                           : event.button.button == SDL_BUTTON_RIGHT ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        if (button < 0) break;
        const Vector2 at = WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        DeliverPointer(world, button, at, event.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Vector2 at = WindowToScreen({event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_});
        // A finger put down on the bars beside the screen gets no slot, so it moves and lifts
        // unseen too.
        if (event.type == SDL_FINGERDOWN && !OnScreen(at)) break;
        const int id = FingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (event.type == SDL_FINGERDOWN) {
          input.TouchDown(id, at);
        } else if (event.type == SDL_FINGERMOTION) {
          input.TouchMoved(id, at);
        } else {
          input.TouchUp(id, at);
          fingers_[static_cast<size_t>(id)] = SDL_FingerID(-1);
        }
        break;
      }
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen_);
        if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) input.KeyDown(key);
        break;
      case SDL_KEYUP:
        if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) input.KeyUp(key);
        break;
      default:
        break;
    }
  }
  return open && !world.QuitRequested();
}

void SdlBackend::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (fullscreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("cannot switch fullscreen: {}", SDL_GetError());
    return;
  }
  // Not every video driver (nor every window manager) gives the window its old size back.
  if (!fullscreen) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  fullscreen_ = fullscreen;
  UpdateScreen();
}

void SdlBackend::SetToolPanel(ToolPanelDrawer drawer) {
  if (!toolPanel_) {
    SDL_GL_MakeCurrent(window_, context_);
    auto panel = std::make_unique<ImGuiPanel>();
    std::string error;
    if (!panel->Init(window_, context_, settings_.openGlEs, error)) {
      Log::Warning("no developer panel: {}", error);
      return;
    }
    toolPanel_ = std::move(panel);
    renderer_->SetTopLayer([this](int width, int height) { toolPanel_->Render(width, height); });
  }
  toolPanel_->SetDrawer(std::move(drawer));
}

void SdlBackend::SetToolPanelOpen(bool open) {
  if (toolPanel_) toolPanel_->SetOpen(open);
}

bool SdlBackend::ToolPanelTakesPointer(Vector2 screenPoint, bool pressed) {
  return toolPanel_ && toolPanel_->TakesPointer(screenPoint, pressed);
}

void SdlBackend::ToolPanelPointerMoved(Vector2 screenPoint) {
  if (toolPanel_) toolPanel_->PointerMoved(screenPoint);
}

void SdlBackend::RenderFrame() { renderer_->RenderFrame(viewWidth_, viewHeight_); }

void SdlBackend::Present() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth_, drawableHeight_);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(kLetterbox.r, kLetterbox.g, kLetterbox.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // A blank frame is the clear colour already on the window (the bars are the empty screen's
  // colour), so it needs no copy.
  if (renderer_->HasFrame() && !renderer_->IsBlank()) {
    renderer_->Target().BlitToWindow(viewX_, viewY_, viewWidth_, viewHeight_);
  }
  SDL_GL_SwapWindow(window_);
  presented_ = true;
}

bool SdlBackend::CaptureFrame(FrameImage& out) {
  if (!renderer_->HasFrame()) return false;
  FrameImage view;
  renderer_->Target().Read(view);
  if (view.width == drawableWidth_ && view.height == drawableHeight_) {
    out = std::move(view);
    return true;
  }
  // The picture is the whole window, bars included, so that a pixel of it is the window pixel a
  // click there lands on (scheduled clicks are read off screenshots).
  out.width = drawableWidth_;
  out.height = drawableHeight_;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  const std::uint8_t bar[4] = {ColourByte(kLetterbox.r), ColourByte(kLetterbox.g), ColourByte(kLetterbox.b), 255};
  for (size_t i = 0; i < out.rgba.size(); i += 4) std::copy(bar, bar + 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(i));
  // Images run top row first; the view's place is in GL pixels from the bottom.
  const int top = drawableHeight_ - viewY_ - view.height;
  const int left = std::max(viewX_, 0), skip = left - viewX_;
  const int columns = std::min(view.width - skip, out.width - left);
  for (int row = 0; row < view.height && columns > 0; ++row) {
    const int y = top + row;
    if (y < 0 || y >= out.height) continue;
    const auto from = view.rgba.begin() + (static_cast<std::ptrdiff_t>(row) * view.width + skip) * 4;
    std::copy(from, from + columns * 4, out.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * out.width + left) * 4);
  }
  return true;
}

}  // namespace sdl
}  // namespace engine
