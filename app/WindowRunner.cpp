/*
 * Runs the game in an SDL window, from opening the window to closing the save. RunWindow creates
 * the backend, opens the save, builds a world with the ad, page and developer overlays around it,
 * boots the game, and then loops: poll events, apply scheduled touches, step the world, perhaps
 * capture, present. The backend is made first and outlives the world, which is attached before the
 * boot and detached after the last frame. The helpers above it time the start-up and the frames,
 * choose a video driver and turn the options into backend settings.
 */
#include "app/WindowRunner.h"

#include "app/AdOverlay.h"
#include "app/ChannelPageView.h"
#include "app/ColourVision.h"
#include "app/TranslatedPainter.h"
#include "app/DevPanel.h"
#include "app/GameIdentity.h"
#include "app/SaveLocation.h"
#include "app/ScheduledInput.h"
#include "channel/DesktopChannel.h"
#include "content/GameScenes.h"
#include "content/days/DayPlanLoader.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds since the kernel started this process, so the dynamic loader and static
// initialisers count too.
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  double upSeconds = 0;
  uptime >> upSeconds;
  // The process name sits in parentheses and may itself hold spaces or brackets, so fields are
  // counted from the last closing one.
  const auto close = text.rfind(')');
  if (close == std::string::npos || upSeconds <= 0) return 0;
  // Field 22 (starttime, in clock ticks since boot) counted from the field after the name.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double ticks = std::atof(field.c_str());
  // With an uptime of 500.50 s, 49900 ticks and 100 ticks a second, the process is 500.50 - 499.00
  // = 1.50 s old.
  return upSeconds - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Screenshots on a machine with no display draw through Mesa without any window system. Any
// other run there gets SDL's own last resort, the same off-screen driver, which shows nothing:
// the player is told so instead of facing a game that seems to hang.
void ChooseVideoDriverWithoutDisplay(const Options& options) {
  if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  if (!options.screenshot.empty()) {
    // This has to be set before the backend is created, as SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return;
  }
  engine::Log::Warning("no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the window is drawn off screen "
                       "where nobody sees it; run under a desktop or xvfb-run, or use --headless");
}

// Where the time to the first frame goes, for --verbose: milliseconds since the process started.
class StartUpTimes {
 public:
  // The process age is read once; later marks add steady-clock time to it, so a change of the
  // system clock cannot shift them.
  StartUpTimes() : atStart_(SecondsSinceProcessStart()), start_(Clock::now()) {}
  void Mark(const char* step) const {
    const double since = atStart_ + std::chrono::duration<double>(Clock::now() - start_).count();
    engine::Log::Info("start-up: {} at {:.0f} ms", step, since * 1000.0);
  }

 private:
  double atStart_;
  Clock::time_point start_;
};

// Takes its own copy of the times because it sorts them, and prints nothing for a run of fewer
// than two frames.
void ReportFrameTimes(std::vector<double> milliseconds, double firstFrameSeconds) {
  if (milliseconds.empty()) return;
  std::sort(milliseconds.begin(), milliseconds.end());
  // Picks a sample by index, without interpolation: of 150 times, 0.99 gives 148.5, cut to index
  // 148, the second longest. The min keeps a quantile of 1 inside the vector.
  auto at = [&](double quantile) {
    return milliseconds[std::min(milliseconds.size() - 1, static_cast<size_t>(quantile * milliseconds.size()))];
  };
  std::printf("frame time: median %.2f ms, p99 %.2f ms, worst %.2f ms over %zu frames; first frame %.0f ms after start\n",
              at(0.5), at(0.99), milliseconds.back(), milliseconds.size(), firstFrameSeconds * 1000.0);
}

engine::BackendSettings SettingsFor(const Options& options) {
  engine::BackendSettings settings;
  settings.title = kGameTitle;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  settings.fullscreen = options.fullscreen;
  settings.device = options.device;
  settings.openGlEs = options.openGlEs;
  // A screenshot run goes as fast as it can and its frames are the same on every run.
  settings.vsync = options.screenshot.empty();
  return settings;
}

}  // namespace

int RunWindow(const Options& options) {
  const StartUpTimes startUp;
  startUp.Mark("the window runner starts");
  ChooseVideoDriverWithoutDisplay(options);
  std::string error;
  std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend(SettingsFor(options), error);
  if (!backend) {
    std::fprintf(stderr, "bento: %s\n", error.c_str());
    return 1;
  }
  startUp.Mark("the window and its GL context are open");
  if (!OpenSave(options)) return 1;
  startUp.Mark("the save is open");

  engine::WorldConfig config;
  if (options.seed) config.seed = *options.seed;
  const bool screenshot = !options.screenshot.empty();
  // A screenshot run keeps the default frame time, so its game time does not depend on how fast it
  // draws.
  if (!screenshot) config.frameTime = 0;  // the wall clock
  int result = 0;
  {
    engine::World world(config);
    backend->Attach(world);
    channel::DesktopChannel& channel = channel::DesktopChannel::Get();
    channel.SetInteractive(true);
    AdOverlay overlay(channel);
    ChannelPageView pages(channel);
    // The callbacks set here hold references to locals of this block, so they must not run once
    // the block has ended.
    backend->SetOverlay([&overlay, &pages](engine::OverlayPainter& painter) {
      TranslatedPainter translated(painter);
      overlay.Draw(translated);
      pages.Draw(translated);
    });
    backend->SetPointerFilter([&overlay, &pages](engine::Vector2 at, bool pressed) {
      // Pages are drawn last, over the ads, so they get the touch first; once they take it the ads
      // do not see it.
      return pages.OnPointer(at, pressed) || overlay.OnPointer(at, pressed);
    });
    std::optional<DevPanel> devPanel;
    if (options.dev) {
      devPanel.emplace(content::LoadDayPlan());
      backend->SetToolPanel([&devPanel] { devPanel->Draw(); });
      backend->SetToolPanelOpen(options.devPanelOpen);
    }
    content::BootGame();
    startUp.Mark("the game is booted");

    const int lastFrame = options.frames;
    std::vector<double> frameTimes;
    double firstFrameSeconds = 0;
    Clock::time_point previous{};
    for (int frame = 1; lastFrame == 0 || frame <= lastFrame; ++frame) {
      // A minimised window waits for the player to come back, or to close it from the task bar.
      bool open = backend->PollEvents(world);
      while (open && backend->IsSuspended()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        open = backend->PollEvents(world);
      }
      if (!open) break;
      if (frame == 2) startUp.Mark("what the first frame did not need is set up");
      ApplyScheduledInput(options, frame, *backend, world);
      world.Step();
      if (screenshot && frame == lastFrame) {
        engine::FrameImage image;
        // Captured before Present, because OpenGL leaves the back buffer undefined after a swap.
        const bool captured = backend->CaptureFrame(image);
        if (captured) {
          if (const auto vision = ParseColourVision(options.screenshotVision)) SimulateColourVision(image, *vision);
        }
        if (!captured || !engine::WritePng(options.screenshot, image, error)) {
          // `error` is still empty when the capture failed, as CaptureFrame is not given it to
          // fill.
          std::fprintf(stderr, "bento: %s\n", error.empty() ? "no frame was drawn" : error.c_str());
          result = 1;
        } else {
          const engine::FrameStats stats = backend->LastFrameStats();
          std::printf("screenshot of frame %d: %s (%dx%d); cameras %d, draw calls %d, ui items %d, glyphs %d\n",
                      frame, options.screenshot.c_str(), image.width, image.height, stats.cameras,
                      stats.sceneDrawCalls + stats.uiDrawCalls, stats.uiItems, stats.glyphs);
        }
      }
      backend->Present();
      const Clock::time_point now = Clock::now();
      if (frame == 1) {
        firstFrameSeconds = SecondsSinceProcessStart();
        startUp.Mark("the first frame is shown");
      }
      // Measured from one Present to the next, so a wait for vsync counts; the first frame has no
      // predecessor and is reported on its own.
      if (frame > 1) frameTimes.push_back(std::chrono::duration<double, std::milli>(now - previous).count());
      previous = now;
    }
    if (backend->ClosedByFailure()) result = 1;
    if (options.frameStats) ReportFrameTimes(frameTimes, firstFrameSeconds);
    // Both a spent frame budget and a closed window lead here, so progress is written either way.
    engine::PlayerPrefs::Save();
    backend->Detach(world);
  }
  // Closed after the block above has destroyed the world, so that code run during its teardown
  // still finds the store open.
  engine::PlayerPrefs::Close();
  return result;
}

}  // namespace app
