// bento: the desktop player of Bento Days, and its headless runner.
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "content/ContentLocation.h"
#include "engine/log/Log.h"
#include "game/core/Localization.h"
#include "game/debug/DevOptions.h"
#if BENTO_WITH_WINDOW
#include "app/ContactSheet.h"
#include "app/WindowRunner.h"
#endif

#include <cstdio>

// Exit code 2 means a command line that cannot be carried out, 1 that the content was not found;
// otherwise the chosen runner's result is passed on.
int main(int argc, char** argv) {
  std::string error;
  const auto options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "bento: %s\n", error.c_str());
    return 2;
  }
  // Help is answered before the content is looked for, so it works without any.
  if (options->help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  engine::Log::SetPrintLevel(options->verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
  std::string contentError;
  const auto contentDir =
      content::FindContentDirectory(content::ContentSearch::ForThisProcess(options->contentDir), contentError);
  if (!contentDir) {
    std::fprintf(stderr, "bento: %s\n", contentError.c_str());
    return 1;
  }
  // The content folder, developer switches and language are global settings, so they are set
  // before a runner boots the game.
  content::UseContentDirectory(*contentDir);
  game::DevOptions::DevBuild = options->dev;
  game::DevOptions::NoAds = options->noAds;
  game::Localization::commandLineChoice = game::ParseLanguage(options->language);
#if BENTO_WITH_WINDOW
  // The contact sheet is checked first because it takes the place of both kinds of play.
  if (!options->contactSheet.empty()) return app::WriteContactSheet(*options);
  if (!options->headless) return app::RunWindow(*options);
#else
  if (!options->headless) {
    std::fputs("bento: built without the window: add --headless\n", stderr);
    return 2;
  }
#endif
  return app::RunHeadless(*options);
}
