// Command-line parsing: --name VALUE or --name=VALUE.
#include "options.h"

#include <charconv>
#include <string_view>

std::string UsageText() {
    return R"(Usage: quartet [OPTIONS]
Quartet: Hangman, Sudoku, Word Search and Tic-Tac-Toe.

  --scene NAME        start in the scene NAME
  --screenshot FILE   draw offscreen (no display needed), run --frames frames of 1/60 s of
                      virtual time, write a PNG to FILE and exit
  --frames N          frames to run before the screenshot (default 1)
  --size WxH          size of the screenshot or the driver's picture in pixels (default
                      1080x1920); another shape shows what a window of that shape would,
                      the landscape arrangement when wider than tall
  --driver            automation: read JSON commands on stdin, one per line, answer one JSON
                      line each on stdout; offscreen, virtual clock (see docs/driver.md)
  --seed N            seed the random source (same seed, same game)
  --config-dir DIR    keep preferences in DIR instead of the user's config directory
  --resources DIR     read the game's resources from DIR
  --software          draw with the software renderer even when a GPU is there
  --version           print the version and exit
  --help              print this help and exit

Keys in the window:
  Tab, Shift+Tab      move the focus ring over the buttons, forwards and back
  Arrows              move the ring too; in Sudoku they move the selected cell, in Word
                      Search the cursor over the grid
  Return, Space       press the button under the ring, else the button of the card on show;
                      in Word Search start and end a selection at the cursor
  Letters, 1-9        Hangman's letters, Sudoku's digits (Shift notes them, Backspace
                      empties), Tic-Tac-Toe's cells in reading order
  N                   Sudoku: pencil marks on and off (a digit then notes, not enters)
  U, Ctrl+Z           Sudoku: undo the last entry, removal or note, one a press
  Escape              close the settings or the key list, else go back to the menu (Sudoku:
                      quit)
  F1                  show the keys
  F11                 full screen on and off
  Ctrl+Q              quit

Without a display, run the window under a virtual one: xvfb-run quartet
)";
}

namespace {
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = std::string(arg.substr(eq + 1));
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < argc) return std::string(argv[++i]);
            return std::nullopt;
        };
        auto flag = [&](bool& target) -> std::optional<std::string> {
            if (inlineValue) return std::string(name) + " takes no value";
            target = true;
            return std::nullopt;
        };
        std::optional<std::string> problem;
        if (name == "--help" || name == "-h") {
            problem = flag(o.help);
        } else if (name == "--version") {
            problem = flag(o.version);
        } else if (name == "--driver") {
            problem = flag(o.driver);
        } else if (name == "--software") {
            problem = flag(o.software);
        } else if (name == "--scene" || name == "--screenshot" || name == "--config-dir" ||
                   name == "--resources" || name == "--frames" || name == "--seed" ||
                   name == "--size") {
            auto v = value();
            if (!v || v->empty()) return std::string(name) + " needs a value";
            if (name == "--scene") o.scene = *v;
            if (name == "--screenshot") o.screenshot = *v;
            if (name == "--config-dir") o.configDir = *v;
            if (name == "--resources") o.resources = *v;
            if (name == "--frames" &&
                (!ParseNumber(*v, o.frames) || o.frames < 0 || o.frames > 1000000))
                return "--frames needs a whole number from 0 to 1000000, not " + *v;
            if (name == "--size") {
                const size_t x = v->find('x');
                const bool good = x != std::string::npos &&
                                  ParseNumber(std::string_view(*v).substr(0, x), o.width) &&
                                  ParseNumber(std::string_view(*v).substr(x + 1), o.height) &&
                                  o.width >= 16 && o.height >= 16 && o.width <= 8192 &&
                                  o.height <= 8192;
                if (!good) return "--size needs WIDTHxHEIGHT from 16 to 8192 each, not " + *v;
            }
            if (name == "--seed") {
                uint64_t seed = 0;
                if (!ParseNumber(*v, seed)) return "--seed needs a whole number, not " + *v;
                o.seed = seed;
            }
        } else {
            return "unknown option " + std::string(arg);
        }
        if (problem) return *problem;
    }
    if (o.driver && o.screenshot) return "--driver and --screenshot do not go together";
    return o;
}
