// The program's command line: screenshots without a display, the message when there is no
// display for a window, and the usage errors.
#include <gtest/gtest.h>

#include "driver_client.h"

using driver_client::RunQuartet;

namespace {
const driver_client::Env kNoDisplay{{"DISPLAY", std::nullopt},
                                    {"WAYLAND_DISPLAY", std::nullopt},
                                    {"SDL_VIDEODRIVER", std::nullopt},
                                    {"XDG_RUNTIME_DIR", "/nonexistent"}};  // no Wayland socket
}  // namespace

TEST(Program, ScreenshotNeedsNoDisplay) {
    auto dir =
        std::filesystem::temp_directory_path() / ("quartet_prog_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "pictures.png").string();
    auto r = RunQuartet({"--scene", "ExamplePictures", "--screenshot", file, "--frames", "3",
                         "--config-dir", (dir / "config").string()},
                        kNoDisplay);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(driver_client::PngSize(driver_client::detail::ReadFile(file)),
              std::make_pair(1080u, 1920u));
    // Another shape, as a window of that shape shows it.
    r = RunQuartet({"--scene", "ExamplePictures", "--screenshot", file, "--size", "1920x1080",
                    "--config-dir", (dir / "config").string()},
                   kNoDisplay);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(driver_client::PngSize(driver_client::detail::ReadFile(file)),
              std::make_pair(1920u, 1080u));
    std::filesystem::remove_all(dir);
}

TEST(Program, NoDisplayForAWindowSaysHowToRunIt) {
    auto r = RunQuartet({"--scene", "ExampleText"}, kNoDisplay);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
}

TEST(Program, CommandLineMistakes) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string said;  // a part of stdout or stderr
    };
    const Case cases[] = {
        {{"--help"}, 0, "--screenshot FILE"},
        {{"--version"}, 0, "quartet "},
        {{"--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"--frames", "x", "--screenshot", "a.png"}, 2, "--frames needs a whole number"},
        {{"--seed"}, 2, "--seed needs a value"},
        {{"--size", "1920", "--screenshot", "a.png"}, 2, "--size needs WIDTHxHEIGHT"},
        {{"--size", "10x10", "--screenshot", "a.png"}, 2, "--size needs WIDTHxHEIGHT"},
        {{"--size", "640x-480", "--screenshot", "a.png"}, 2, "--size needs WIDTHxHEIGHT"},
        {{"--driver", "--screenshot", "a.png"}, 2, "do not go together"},
        {{"--scene", "NoSuchScene", "--screenshot", "/tmp/never.png"},
         2,
         "no scene named NoSuchScene"},
    };
    for (const Case& c : cases) {
        auto r = RunQuartet(c.args, kNoDisplay);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        EXPECT_NE((r.out + r.err).find(c.said), std::string::npos)
            << c.args[0] << ": " << r.out << r.err;
    }
}
