/*
 * Turns the command line into an Options value, or into a one-line error and no value.
 * ParseOptions reads the arguments from left to right and checks each value by itself with the
 * small parsers. Only when all are read does Contradiction look at how they combine, so their
 * order on the command line does not matter there. The device and window size are filled in last,
 * because they depend on what was given.
 */
#include "app/Options.h"

#include "engine/backend/Backend.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace app {
namespace {

// The whole text must be one number: an empty text, "12a", a leading space or plus sign, and a
// value beyond int all fail, while a minus sign is taken. A failed call can still have written to
// `out` ("12a" leaves 12), so callers must not use it then.
bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "W x H", e.g. 540x960.
bool ParseSize(std::string_view text, int& width, int& height) {
  // Splits at the first x; in "5x4x3" the height would be "4x3", which ParseInt refuses.
  const auto x = text.find('x');
  return x != std::string_view::npos && ParseInt(text.substr(0, x), width) &&
         ParseInt(text.substr(x + 1), height) && width > 0 && height > 0;
}

// "X,Y@FRAME".
bool ParseClick(std::string_view text, ScheduledClick& click) {
  // In "270,800@30" the comma is at 3 and the @ at 7, so y is the 7 - 3 - 1 = 3 characters after
  // the comma. Coordinates may be negative; only the frame has a lower limit.
  const auto comma = text.find(',');
  const auto at = text.find('@');
  return comma != std::string_view::npos && at != std::string_view::npos && comma < at &&
         ParseInt(text.substr(0, comma), click.x) && ParseInt(text.substr(comma + 1, at - comma - 1), click.y) &&
         ParseInt(text.substr(at + 1), click.frame) && click.frame >= 1;
}

// "X1,Y1:X2,Y2[:X3,Y3...]@FRAME[+FRAMES]"; commas between the points are taken too.
bool ParseDrag(std::string_view text, ScheduledDrag& drag) {
  const auto at = text.find('@');
  if (at == std::string_view::npos) return false;
  std::vector<int> numbers;
  for (std::string_view rest = text.substr(0, at);;) {
    const auto cut = rest.find_first_of(",:");
    // The last number has no separator after it: `cut` is then npos, and substr takes all that is
    // left. An empty piece, as in "1,,2", fails in ParseInt.
    if (!ParseInt(rest.substr(0, cut), numbers.emplace_back())) return false;
    if (cut == std::string_view::npos) break;
    rest = rest.substr(cut + 1);
  }
  // A drag needs at least two whole points. "70,870:270,400:400,420@200+30" gives six numbers, so
  // three points, starting on frame 200 and lasting 30 frames.
  if (numbers.size() < 4 || numbers.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < numbers.size(); i += 2) drag.path.push_back({numbers[i], numbers[i + 1]});
  std::string_view when = text.substr(at + 1);
  // Without a plus the drag keeps the length it was constructed with. The part after the plus has
  // to be cut off before the frame is parsed, since ParseInt takes digits to the very end.
  const auto plus = when.find('+');
  if (plus != std::string_view::npos) {
    if (!ParseInt(when.substr(plus + 1), drag.frames) || drag.frames < 1) return false;
    when = when.substr(0, plus);
  }
  return ParseInt(when, drag.frame) && drag.frame >= 1;
}

// One line on the first combination of options that cannot work; empty when they all can.
std::string Contradiction(const Options& options, bool windowGiven) {
  // The checks run in order and the first match is the one reported. Whether --window was given
  // comes in separately, because the sizes in `options` hold a value either way.
  if (options.headless) {
    const struct {
      bool set;
      const char* what;
    } windowOnly[] = {
        {!options.screenshot.empty(), "--screenshot needs the window: a headless run draws nothing"},
        {!options.contactSheet.empty(), "--contact-sheet needs the window: a headless run draws nothing"},
        {windowGiven, "--window sizes the window, and a headless run has none (--device sets the screen's shape)"},
        {options.fullscreen, "--fullscreen needs the window, and a headless run has none"},
        {options.openGlEs, "--gles needs the window, and a headless run has none"},
        {options.frameStats, "--frame-stats times the window's frames, and a headless run has none"},
        {options.devPanelOpen, "--dev-panel draws the developer panel in the window, and a headless run has none"},
    };
    for (const auto& option : windowOnly)
      if (option.set) return option.what;
  }
  // The parser refuses 0 for --autoplay and --frames, so 0 in these fields means the option was
  // not given.
  if (options.autoplayDays > 0) {
    if (!options.headless) return "--autoplay plays headless only: add --headless";
    if (options.frames > 0) return "--frames cannot be used with --autoplay: the run ends when the bot has played its days";
    if (!options.clicks.empty() || !options.drags.empty())
      return "--click and --drag cannot be used with --autoplay: the bot plays alone";
  }
  if (options.autoplayKeepsCoins && options.autoplayDays == 0) return "--autoplay-keep-coins goes with --autoplay DAYS";
  if (!options.contactSheetFoods.empty() && options.contactSheet.empty())
    return "--foods chooses the foods of --contact-sheet FILE";
  if (!options.screenshot.empty() && options.frames == 0)
    return "--screenshot needs --frames N: the picture is of the last frame";
  if (!options.screenshotVision.empty() && options.screenshot.empty())
    return "--seen-with changes the screenshot: add --screenshot FILE";
  // A click on frame 30 releases on frame 31, so --frames 30 is refused and --frames 31 is enough.
  // Without this check the run would end with the finger still down.
  if (options.frames > 0 && LastScheduledFrame(options) > options.frames)
    return "a --click or --drag releases on frame " + std::to_string(LastScheduledFrame(options)) +
           ", after the last frame (--frames " + std::to_string(options.frames) + ")";
  return {};
}

// A forced device shape opens a window of that shape, as tall as the default one, so the game
// fills it without letterbox bars.
void FitWindowToDevice(Options& options) {
  engine::ScreenShape shape;
  // Without a known shape for the device, the window keeps its size.
  if (!engine::DeviceScreenShape(options.device, shape)) return;
  // Divided as doubles, since a portrait shape would give 0 in whole numbers. A 9 by 20 shape
  // gives 0.45, which makes a window 960 tall 432 wide.
  const double aspect = static_cast<double>(shape.width) / shape.height;
  options.windowWidth = static_cast<int>(std::lround(options.windowHeight * aspect));
}

}  // namespace

// The defaults quoted here are plain text. The 600 frames of a headless run repeat kDefaultFrames
// in the headless runner, so a change there has to be made here as well.
const char* UsageText() {
  return "usage: bento [options]\n"
         "  --headless            run without a window (the screen of a phone unless --device says)\n"
         "  --frames N            stop after N frames (headless: 600, or to the last --click/--drag)\n"
         "  --autoplay DAYS       let the bot play DAYS whole days (with --headless)\n"
         "  --autoplay-keep-coins the bot buys no kitchen upgrades (with --autoplay)\n"
         "  --seed S              seed of the game's random numbers\n"
         "  --save-dir DIR        keep the save in DIR instead of the user's data directory\n"
         "  --content-dir DIR     read the game's data from DIR (also $BENTO_CONTENT_DIR; by default\n"
         "                        ../share/bento-days/content from the program, or content/ beside it)\n"
         "  --window WxH          window size (default 540x960; with --device, 960 tall in the\n"
         "                        device's shape: phone 432x960, tablet 600x960)\n"
         "  --fullscreen          start in fullscreen (F11 toggles)\n"
         "  --device phone|tablet force the screen shape the game sees (letterboxed into --window)\n"
         "  --gles                draw through OpenGL ES 3.0 instead of desktop OpenGL\n"
         "  --lang zh|en          the game's language for this run (by default the one chosen in\n"
         "                        the settings, else the system's: Chinese unless it says otherwise)\n"
         "  --screenshot FILE     write a PNG of the last frame (with --frames)\n"
         "  --seen-with deuteranopia|protanopia\n"
         "                        the screenshot as a player with that colour blindness sees it\n"
         "  --contact-sheet FILE  write a PNG of every food as the placing camera and its tray slot\n"
         "                        show it, labelled, and exit\n"
         "  --foods A,B,...       only these foods on the contact sheet\n"
         "  --click X,Y@FRAME     click at window pixel X,Y on frame FRAME, counted from 1\n"
         "                        (repeatable; headless, the pixels of the window --device opens)\n"
         "  --drag X1,Y1:X2,Y2[:X3,Y3...]@FRAME[+N]\n"
         "                        press at X1,Y1 on frame FRAME, move through the points at an\n"
         "                        even speed over N frames (default 20) and release at the last\n"
         "                        (repeatable)\n"
         "  --frame-stats         print frame times (median, p99) and the time to the first frame\n"
         "  --verbose             also print the game's diagnostic lines (by default the console\n"
         "                        shows warnings, errors and the run's progress)\n"
         "  --dev                 development build switches, and the developer panel (F1)\n"
         "  --dev-panel           --dev with the developer panel open from the start\n"
         "  --no-ads              developer option: show no ads\n"
         "  --help                this text\n";
}

// The frame on which the last scheduled touch lets go, or 0 when none is scheduled. The headless
// runner uses it to make a run long enough, and Contradiction to refuse one that is too short.
int LastScheduledFrame(const Options& options) {
  int last = 0;
  // Frames near the top of int release on the last frame there is rather than wrap to before the first.
  for (const ScheduledClick& click : options.clicks) last = std::max(last, engine::Mathf::AddSaturated(click.frame, 1));
  for (const ScheduledDrag& drag : options.drags) {
    // The release comes `frames` after the press: a drag from frame 200 over 30 frames ends on
    // frame 230.
    last = std::max(last, engine::Mathf::AddSaturated(drag.frame, drag.frames));
  }
  return last;
}

// On failure `error` holds the message; on success it is empty. Given twice, an option with a
// single value keeps the last one, while clicks, drags and foods add up. --help only sets a flag,
// so the rest of the line still has to be valid.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  bool windowGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument, whatever it looks like, and moves `i` past it so the loop does not
    // read it as an option. In "--frames --headless" the second word becomes the value, which
    // intValue then refuses.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    // Returns false with `error` already set, either by value() or here, so callers only have to
    // return.
    auto intValue = [&](int& out, int minimum) -> bool {
      auto v = value();
      if (!v) return false;
      if (!ParseInt(*v, out) || out < minimum) {
        error = std::string(arg) + " takes a whole number of at least " + std::to_string(minimum) + ", not '" +
                std::string(*v) + "'";
        return false;
      }
      return true;
    };
    // An empty folder would quietly mean the default, which is not what was asked for.
    auto folderValue = [&](std::filesystem::path& out, const char* emptyWouldBe) -> bool {
      auto v = value();
      if (!v) return false;
      if (v->empty()) {
        error = std::string(arg) + " needs a folder; an empty one would mean " + emptyWouldBe;
        return false;
      }
      out = std::string(*v);
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      if (!intValue(options.frames, 1)) return std::nullopt;
    } else if (arg == "--autoplay") {
      if (!intValue(options.autoplayDays, 1)) return std::nullopt;
    } else if (arg == "--autoplay-keep-coins") {
      options.autoplayKeepsCoins = true;
    } else if (arg == "--seed") {
      // Read as a signed int, so seeds run from 0 to the largest int, and the cast to unsigned
      // cannot change the value.
      int seed = 0;
      if (!intValue(seed, 0)) return std::nullopt;
      options.seed = static_cast<unsigned>(seed);
    } else if (arg == "--save-dir") {
      if (!folderValue(options.saveDir, "the player's own save")) return std::nullopt;
    } else if (arg == "--content-dir") {
      if (!folderValue(options.contentDir, "the data found beside the program")) return std::nullopt;
    } else if (arg == "--window") {
      auto v = value();
      if (!v) return std::nullopt;
      // A refused size may already have overwritten the width, which does no harm because the
      // whole Options value is dropped on return.
      if (!ParseSize(*v, options.windowWidth, options.windowHeight)) {
        error = "--window takes WIDTHxHEIGHT, e.g. 540x960, not '" + std::string(*v) + "'";
        return std::nullopt;
      }
      windowGiven = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--device") {
      auto v = value();
      if (!v) return std::nullopt;
      if (*v != "phone" && *v != "tablet") {
        error = "--device takes phone or tablet, not '" + std::string(*v) + "'";
        return std::nullopt;
      }
      options.device = std::string(*v);
    } else if (arg == "--lang") {
      auto v = value();
      if (!v) return std::nullopt;
      if (*v != "zh" && *v != "en") {
        error = "--lang takes zh or en, not '" + std::string(*v) + "'";
        return std::nullopt;
      }
      options.language = std::string(*v);
    } else if (arg == "--gles") {
      options.openGlEs = true;
    } else if (arg == "--screenshot") {
      auto v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      options.screenshot = std::string(*v);
    } else if (arg == "--seen-with") {
      auto v = value();
      if (!v) return std::nullopt;
      if (*v != "deuteranopia" && *v != "protanopia") {
        error = "--seen-with takes deuteranopia or protanopia, not '" + std::string(*v) + "'";
        return std::nullopt;
      }
      options.screenshotVision = std::string(*v);
    } else if (arg == "--contact-sheet") {
      auto v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--contact-sheet needs a file name";
        return std::nullopt;
      }
      options.contactSheet = std::string(*v);
    } else if (arg == "--foods") {
      auto v = value();
      if (!v) return std::nullopt;
      // Empty names are skipped: "A,,B" gives A and B. A lone "," leaves the list empty, which
      // counts as no filter, so the sheet then shows the whole catalogue.
      for (std::string_view rest = *v; !rest.empty();) {
        const auto comma = rest.find(',');
        if (comma != 0) options.contactSheetFoods.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
      }
    } else if (arg == "--click") {
      auto v = value();
      if (!v) return std::nullopt;
      // Made anew for each option, so a repeated --click starts from the defaults.
      ScheduledClick click;
      if (!ParseClick(*v, click)) {
        error = "--click takes X,Y@FRAME (frames count from 1), e.g. 270,800@30, not '" + std::string(*v) + "'";
        return std::nullopt;
      }
      options.clicks.push_back(click);
    } else if (arg == "--drag") {
      auto v = value();
      if (!v) return std::nullopt;
      // ParseDrag appends to the path, so it must be given a fresh drag each time.
      ScheduledDrag drag;
      if (!ParseDrag(*v, drag)) {
        error = "--drag takes X1,Y1:X2,Y2[:X3,Y3...]@FRAME[+FRAMES] (frames count from 1), e.g. "
                "70,870:270,400:400,420@200+30, not '" +
                std::string(*v) + "'";
        return std::nullopt;
      }
      options.drags.push_back(drag);
    } else if (arg == "--frame-stats") {
      options.frameStats = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--dev") {
      options.dev = true;
    } else if (arg == "--dev-panel") {
      // The panel belongs to the development switches, so asking for it turns them on too.
      options.dev = options.devPanelOpen = true;
    } else if (arg == "--no-ads") {
      options.noAds = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else {
      error = "unknown option '" + std::string(arg) + "' (bento --help lists them)";
      return std::nullopt;
    }
  }
  // This also clears `error` when nothing clashes, since Contradiction then returns an empty
  // string.
  error = Contradiction(options, windowGiven);
  if (!error.empty()) return std::nullopt;
  // Headless runs have always seen the engine's default phone; their clicks are pixels of the
  // window `--device phone` opens, so a click read off that window's screenshot replays headless.
  if (options.headless && options.device.empty()) options.device = "phone";
  // Has to follow the line above, so that a headless run without --device gets the phone's shape.
  // A size given with --window is kept, and the device's screen is then letterboxed into it.
  if (!windowGiven) FitWindowToDevice(options);
  return options;
}

}  // namespace app
