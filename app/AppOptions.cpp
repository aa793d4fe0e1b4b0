/*
 * Turns the program's arguments into one AppOptions value in a single pass from left to right,
 * starting from a headless default read from the environment. Options that take a value pull it
 * through a shared lambda, which also moves the loop on. The first bad argument throws
 * std::invalid_argument; main prints its message with the usage text and exits with 2. A repeated
 * option overwrites the earlier value.
 */
#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/render/Renderer.h"

namespace {

// The game runs at 60 frames a second (the launch object fixes it).
constexpr double kFrameSeconds = 1.0 / 60;

// A finite number of 0 or more (no infinity, no NaN).
double ParseSeconds(const std::string& flag, const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    // std::stod stops at the first character it cannot use, so used tells whether the whole text
    // was read: "5s" gives 5 with used at 1 of 2 and is refused. It also reads "inf" and "nan",
    // hence the isfinite test.
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    // Text that is no number, or one too large such as "1e999", ends here. A used of 0 equals the
    // size of an empty text only, which has its own test below.
    used = 0;
  }
  if (text.empty() || used != text.size() || !std::isfinite(value) || value < 0)
    throw std::invalid_argument(flag + " needs a finite number of 0 or more, got \"" + text + "\"");
  return value;
}

// A whole number from 0 up to what a frame counter holds.
long long ParseFrames(const std::string& flag, const std::string& text) {
  long long value = -1;
  // Throws nothing, unlike std::stod, and takes no leading space or plus sign. A number too large
  // is reported in ec, and "12x" leaves end short of the text's end.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
    throw std::invalid_argument(flag + " needs a whole number from 0 to " +
                                std::to_string(std::numeric_limits<long long>::max()) + ", got \"" + text + "\"");
  return value;
}

}  // namespace

std::string AppUsage() {
  return "usage: quobel [options]\n"
         "  --headless          run without a window (the default where no display is present)\n"
         "  --seconds S         run S seconds, then quit through the normal quit path\n"
         "  --frames N          run N frames, then quit\n"
         "  --fast              do not wait for real time between frames (with --seconds/--frames)\n"
         "  --data-dir DIR      save data folder (default $XDG_DATA_HOME/quobel or ~/.local/share/quobel)\n"
         "  --log-level L       info, warning, error or exception (default: errors only in a release\n"
         "                      run, everything in a debug run)\n"
         "  --run-mode M        release (default: what a player runs) or debug (the log console,\n"
         "                      the SDK test panel, the test server)\n"
         "  --dump-tree         at exit, print the active scene tree with component types\n"
         "  --screenshot FILE   at exit, write the last frame as a PNG (works headless)\n"
         "  --screenshot-every S DIR\n"
         "                      write a PNG into DIR every S seconds of game time\n"
         "  --help              this text\n";
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display. No option turns headless off again.
  o.headless = !((display && *display) || (wayland && *wayland));
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i makes the loop skip the value. The next argument is taken whatever it looks
    // like: "--data-dir --fast" names a folder "--fast".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--seconds") o.seconds = ParseSeconds(a, value());
    else if (a == "--frames") o.frames = ParseFrames(a, value());
    else if (a == "--fast") o.fast = true;
    else if (a == "--data-dir") {
      o.dataDir = value();
      if (o.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
    } else if (a == "--log-level") {
      const std::string& level = value();
      if (!engine::Log::ParseLevel(level, o.logLevel))
        throw std::invalid_argument("--log-level must be info, warning, error or exception, got \"" + level + "\"");
      o.logLevelGiven = true;
    } else if (a == "--run-mode") {
      const std::string& mode = value();
      if (mode != "debug" && mode != "release")
        throw std::invalid_argument("--run-mode must be debug or release, got \"" + mode + "\"");
      o.debugRun = mode == "debug";
    } else if (a == "--screenshot") {
      o.screenshot = value();
      if (o.screenshot.empty() || !o.screenshot.has_filename())
        throw std::invalid_argument("--screenshot needs a file name");
      // Checked before the engine starts, so a bad folder ends the run at once and not after its
      // last frame.
      if (auto problem = engine::Renderer::FolderProblem(o.screenshot.parent_path()); !problem.empty())
        throw std::invalid_argument("--screenshot " + o.screenshot.string() + ": " + problem);
    } else if (a == "--screenshot-every") {
      const std::string& text = value();
      // ParseSeconds lets 0 through; the one-frame minimum below stops it, and
      // Presenter::AfterFrame divides by this interval.
      double every = ParseSeconds(a, text);
      // Shots are taken after frames: a shorter interval cannot be kept.
      if (every < kFrameSeconds)
        throw std::invalid_argument("--screenshot-every needs at least one frame (1/60 s) between pictures, got \"" +
                                    text + "\"");
      o.screenshotEvery = every;
      o.screenshotDir = value();
      if (auto problem = engine::Renderer::FolderProblem(o.screenshotDir); !problem.empty())
        throw std::invalid_argument("--screenshot-every: " + problem);
    } else if (a == "--dump-tree") o.dumpTree = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else throw std::invalid_argument("unknown option \"" + a + "\"");
  }
  // --help does not end the loop, so a bad argument after it still throws.
  return o;
}
