#pragma once
// The command line of `bento`.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Pressed on `frame` (frames count from 1), released on the next.
struct ScheduledClick {
  int x = 0, y = 0;  // window pixels, origin top-left
  int frame = 0;
};

struct WindowPixel {
  int x = 0, y = 0;  // origin top-left
};

// Pressed at the first point on `frame`, moved at an even speed through the others over `frames`
// frames and released at the last.
struct ScheduledDrag {
  std::vector<WindowPixel> path;  // at least two points
  int frame = 0;
  int frames = 20;
};

struct Options {
  bool headless = false;
  int frames = 0;          // stop after this many frames (0: run until quit)
  int autoplayDays = 0;    // the bot plays this many whole days
  bool autoplayKeepsCoins = false;  // the bot buys nothing, so the balance is what the boxes paid
  std::optional<unsigned> seed;
  std::filesystem::path saveDir;  // empty: the user's data directory
  std::filesystem::path contentDir;  // empty: found from the program's location
  bool dev = false;        // development build switches and the developer panel
  bool devPanelOpen = false;  // the developer panel shows from the first frame
  bool noAds = false;      // developer option: no ads
  int windowWidth = 540, windowHeight = 960;
  bool fullscreen = false;
  std::string device;      // "", "phone" or "tablet"; headless runs are a phone unless told
  std::string language;    // "", "zh" or "en": the game's words for this run, over the saved choice
  bool openGlEs = false;   // an OpenGL ES 3.0 context instead of desktop GL
  std::filesystem::path screenshot;
  std::string screenshotVision;  // "", "deuteranopia" or "protanopia": the screenshot as such eyes see it
  std::filesystem::path contactSheet;  // draw every food into this PNG instead of playing
  std::vector<std::string> contactSheetFoods;  // only these foods on it (empty: all)
  std::vector<ScheduledClick> clicks;
  std::vector<ScheduledDrag> drags;
  bool frameStats = false;  // print frame times and the time to the first frame at exit
  bool verbose = false;     // the console shows the game's diagnostic lines too
  bool help = false;
};

// Parses argv; on a mistake, or a combination that cannot work, returns nothing and fills `error`
// with one line saying why.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
// The frame the last scheduled click or drag releases on; 0 when there is none.
int LastScheduledFrame(const Options& options);
const char* UsageText();

}  // namespace app
