/*
 * Opens the save, boots the game in a world on the headless backend, and then either lets the bot
 * play its days or steps a number of frames with scheduled input. The bot's result is returned, or
 * 0 for a plain run. PlayerPrefs is closed only after the world is gone.
 */
#include "app/HeadlessRunner.h"

#include "app/AutoplayBot.h"
#include "app/SaveLocation.h"
#include "app/ScheduledInput.h"
#include "app/StateReporter.h"
#include "content/GameScenes.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace app {
namespace {

// A run without --frames: ten seconds of game, or longer when a scheduled touch comes later.
constexpr int kDefaultFrames = 600;

}  // namespace

int RunHeadless(const Options& options) {
  if (!OpenSave(options)) return 1;
  engine::WorldConfig config;
  if (options.seed) config.seed = *options.seed;
  engine::BackendSettings settings;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  settings.device = options.device;
  const std::unique_ptr<engine::Backend> backend = engine::CreateHeadlessBackend(settings);
  int result = 0;
  {
    engine::World world(config);
    backend->Attach(world);
    engine::GameObject* reporterObject = world.CreateGameObject("StateReporter");
    reporterObject->AddComponent<StateReporter>();
    // Keeps the reporter alive when the game changes scenes.
    world.Scenes().DontDestroyOnLoad(reporterObject);
    content::BootGame();

    if (options.autoplayDays > 0) {
      const auto begin = std::chrono::steady_clock::now();
      AutoplayBot bot(world, options.autoplayDays);
      bot.SetBuysKitchenUpgrades(!options.autoplayKeepsCoins);
      result = bot.Run();
      bot.PrintSummary(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    } else {
      // Without --frames, a last release on frame 900 makes the run 900 frames long instead of
      // 600.
      const int frames = options.frames > 0 ? options.frames : std::max(kDefaultFrames, LastScheduledFrame(options));
      int frame = 1;
      for (; frame <= frames && !world.QuitRequested(); ++frame) {
        // Input goes in before the step, so a click on frame 30 is there for that frame's step.
        ApplyScheduledInput(options, frame, *backend, world);
        world.Step();
      }
      // The counter stands one past the last frame stepped, also after an early quit.
      std::printf("headless: %d frames, %.2f s of game time\n", frame - 1, world.Now());
    }
    backend->Detach(world);
  }
  engine::PlayerPrefs::Close();
  return result;
}

}  // namespace app
