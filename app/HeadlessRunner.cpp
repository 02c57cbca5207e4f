#include "app/HeadlessRunner.h"

#include "app/AutoplayBot.h"
#include "app/SaveLocation.h"
#include "app/StateReporter.h"
#include "content/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

#include <chrono>
#include <cstdio>

namespace app {

int RunHeadless(const Options& options) {
  if (!OpenSave(options)) return 1;
  engine::WorldConfig config;
  if (options.seed) config.seed = *options.seed;
  int result = 0;
  {
    engine::World world(config);
    engine::GameObject* reporterObject = world.CreateGameObject("StateReporter");
    reporterObject->AddComponent<StateReporter>();
    world.Scenes().DontDestroyOnLoad(reporterObject);
    content::BootGame();

    if (options.autoplayDays > 0) {
      const auto begin = std::chrono::steady_clock::now();
      AutoplayBot bot(world, options.autoplayDays);
      result = bot.Run();
      bot.PrintSummary(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    } else {
      const int frames = options.frames > 0 ? options.frames : 600;
      for (int i = 0; i < frames && !world.QuitRequested(); ++i) world.Step();
      std::printf("headless: %d frames, %.2f s of game time\n", frames, world.Now());
    }
  }
  engine::PlayerPrefs::Close();
  return result;
}

}  // namespace app
