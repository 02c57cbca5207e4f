// The command line of `bento`: each argument is one NUL-separated piece of the input.
#include "app/Options.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Holds the promises of an accepted command line, so it is called only when parsing succeeded.
void ExpectRunnable(const app::Options& options) {
  fuzz::Expect(options.frames >= 0 && options.autoplayDays >= 0, "a negative count of frames or days");
  fuzz::Expect(options.windowWidth > 0 && options.windowHeight > 0, "a window without area");
  fuzz::Expect(options.device.empty() || options.device == "phone" || options.device == "tablet", "an unknown device");
  // An implication: a headless run must name a device, while a windowed one may leave it empty.
  fuzz::Expect(!options.headless || !options.device.empty(), "a headless run without a screen shape");
  for (const app::ScheduledClick& click : options.clicks) fuzz::Expect(click.frame >= 1, "a click before frame 1");
  for (const app::ScheduledDrag& drag : options.drags) {
    fuzz::Expect(drag.path.size() >= 2 && drag.frame >= 1 && drag.frames >= 1, "a drag that cannot be played");
  }
  const int last = app::LastScheduledFrame(options);
  fuzz::Expect(last >= 0, "a last scheduled frame before the first");
  // Zero frames sets no end to compare with. With 120 frames, a last scheduled frame of 121
  // aborts.
  if (options.frames > 0) fuzz::Expect(last <= options.frames, "a click or drag after the last frame");
  if (options.autoplayDays > 0) fuzz::Expect(options.headless, "a bot run with a window");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> arguments{"bento"};
  // The <= lets an empty input give one empty argument, and a trailing NUL give an empty last one.
  for (std::size_t start = 0; start <= text.size();) {
    // Without a further NUL, find returns npos, the largest value, and min brings it back to the
    // end of the text.
    const std::size_t end = std::min(text.find('\0', start), text.size());
    arguments.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<char*> argv;
  // The pointers are taken only once the vector has stopped growing, as a reallocation could leave
  // them dangling.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // A C argument list ends in a null pointer that the count passed below leaves out.
  argv.push_back(nullptr);

  std::string error;
  const auto options = app::ParseOptions(static_cast<int>(arguments.size()), argv.data(), error);
  if (options) {
    fuzz::Expect(error.empty(), "an error beside a parsed command line");
    ExpectRunnable(*options);
  } else {
    fuzz::Expect(!error.empty(), "a refused command line without a reason");
    // One line, unless an argument quoted in it holds a line break of its own.
    fuzz::Expect(std::count(error.begin(), error.end(), '\n') <= std::count(text.begin(), text.end(), '\n'),
                 "a reason that spreads over lines: " + error);
  }
  return 0;
}
