// The program as a desktop player runs it, through the driver: a settings change is on disk
// the moment it is made, so a program that dies right after it (here: its input simply ends,
// which quits without the closing save) loses nothing, in the menu's panel and in a game's;
// and the first run takes its language from LANGUAGE before the locale variables.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver_client.h"

namespace {
using json = nlohmann::json;
namespace fs = std::filesystem;

// The preferences as they stand on disk.
json SavedPrefs(const fs::path& dir) {
    std::ifstream in(dir / "preferences.json");
    std::stringstream s;
    s << in.rdbuf();
    return json::parse(s.str(), nullptr, false);
}

// A driver whose every command must succeed; when it goes out of scope its input ends.
struct Session : driver_client::DriverClient {
    Session(const fs::path& dir, std::vector<std::string> args,
            driver_client::Env env = driver_client::DeviceLocale("en_US.UTF-8"))
        : DriverClient(With(dir, std::move(args)), std::move(env)) {
        CheckEveryAnswer([](const std::string& line, const json& answer) {
            EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        });
    }
    static std::vector<std::string> With(const fs::path& dir, std::vector<std::string> args) {
        args.insert(args.end(), {"--config-dir", dir.string()});
        return args;
    }
};
}  // namespace

TEST(DesktopEndToEnd, SettingsChangesSurviveAProgramThatDiesRightAfter) {
    const fs::path dir = driver_client::FreshDir("quartet-desktop-e2e", "kill");
    {
        Session menu(dir, {"--scene", "Game"});
        ASSERT_TRUE(menu.started());
        menu.Advance(1.0);
        menu.Tap("SettingsButton");
        menu.Advance(1.0);
        menu.Tap("GameManager/Settings/CanvasSettings/FlagsPanel/DE");
        menu.Tap("GameManager/Settings/CanvasSettings/NoButton");
    }  // no quit: the closing save never happens
    json saved = SavedPrefs(dir);
    EXPECT_EQ(saved.value("Language", ""), "DE");
    EXPECT_EQ(saved.value("SoundAndMusic", -1), 0);
    {
        Session game(dir, {"--scene", "TicTacToe"});
        ASSERT_TRUE(game.started());
        game.Advance(1.0);
        game.Tap("SettingsButton");
        game.Advance(1.0);
        game.Tap("TTT_GameManager/Settings/CanvasSettings/FlagsPanel/IT");
        game.Tap("TTT_GameManager/Settings/CanvasSettings/YesButton");
    }
    saved = SavedPrefs(dir);
    EXPECT_EQ(saved.value("Language", ""), "IT");
    EXPECT_EQ(saved.value("SoundAndMusic", -1), 1);
    fs::remove_all(dir);
}

TEST(DesktopEndToEnd, FirstRunSpeaksTheFirstOfOurLanguagesInLanguage) {
    struct Case {
        const char* language;
        const char* expected;
    } cases[] = {{"ja:it:de", "IT"}, {"", "FR"}, {"nl", "FR"}, {"en_GB:ru", "EN"}};
    for (const Case& c : cases) {
        const fs::path dir = driver_client::FreshDir("quartet-desktop-e2e", "language");
        driver_client::Env env = driver_client::DeviceLocale("fr_FR.UTF-8");
        env.emplace_back("LANGUAGE", c.language);
        {
            Session p(dir, {"--scene", "Game"}, env);
            ASSERT_TRUE(p.started());
            p.Advance(0.5);
            EXPECT_EQ(p.Prefs().value("Language", ""), c.expected) << c.language;
        }
        fs::remove_all(dir);
    }
}
