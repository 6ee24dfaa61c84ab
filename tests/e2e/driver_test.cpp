// The driver end to end on the engine's example scenes: taps, drags, keys, time, sounds,
// screenshots, and what malformed input gets.
#include <gtest/gtest.h>

#include "driver_client.h"

using driver_client::DriverClient;
using nlohmann::json;

namespace {
std::string TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("quartet_e2e_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::vector<std::string> Args(const std::string& scene) {
    return {"--scene", scene, "--seed", "7", "--config-dir", TempDir() + "/config"};
}
}  // namespace

TEST(Driver, TapShowsItsEffectAndTheAnimationEventFollowsInTime) {
    DriverClient q(Args("ExampleMotion"));
    ASSERT_TRUE(q.started());
    EXPECT_EQ(q.Scene(), "ExampleMotion");

    json tap = q.Tap("Stage/TapButton");
    ASSERT_TRUE(tap["ok"]) << tap;
    EXPECT_EQ(tap["hit"], "Stage/TapButton");
    EXPECT_EQ(tap["frames"], 1);
    EXPECT_EQ(q.Node("Stage/Count")["text"], "Taps: 1");
    EXPECT_EQ(q.Node("Stage/TapButton")["components"]["ExampleCounter"]["taps_"], 1);
    json sounds = q.Send({{"cmd", "sounds"}});
    ASSERT_EQ(sounds["plays"].size(), 1u) << sounds;
    EXPECT_EQ(sounds["plays"][0]["clip"], "examples/tap");
    EXPECT_TRUE(q.Send({{"cmd", "sounds"}})["plays"].empty());  // only what is new

    // The spin's event fires at its end, not before.
    EXPECT_EQ(q.Node("Stage/Spinner")["components"]["ExampleSpinHooks"]["spins_"], 0);
    EXPECT_EQ(q.Advance(0.5)["frames"], 30);
    EXPECT_EQ(q.Node("Stage/Spinner")["components"]["ExampleSpinHooks"]["spins_"], 0);
    q.Advance(0.5);
    json status = q.Node("Stage/Status");
    EXPECT_EQ(status["text"], "Spins finished: <color=#FFC857FF>1</color>");  // markup kept
    EXPECT_EQ(q.Node("Stage/Burst")["components"]["ParticleBurst"]["playing"], true);
    EXPECT_EQ(q.Quit(), 0);
}

TEST(Driver, DragEntersEveryCellOnTheWayAndDropsOnTheTarget) {
    DriverClient q(Args("ExampleMotion"));
    ASSERT_TRUE(q.Pointer("down", "DragCard/Cells/Cell#0")["ok"]);
    ASSERT_TRUE(q.Pointer("move", "DragCard/Cells/Cell#5")["ok"]);
    json tree = q.Tree();
    for (int i = 0; i < 6; ++i) {
        const json* cell = DriverClient::Find(tree, "DragCard/Cells/Cell#" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ((*cell)["components"]["ExampleDragCell"]["lit_"], true) << i;
        EXPECT_EQ((*cell)["color"], "#FFC857FF");
    }
    q.Pointer("move", "DragCard/DropZone");
    q.Pointer("up", "DragCard/DropZone");
    EXPECT_EQ(q.Node("DragCard/DropZone")["components"]["ExampleDropZone"]["drops_"], 1);
    EXPECT_EQ(q.Node("DragCard/DropZone/Text")["text"], "Dropped here: 1");
}

TEST(Driver, TreeListsPathsRectanglesAndWidgetState) {
    DriverClient q(Args("ExampleLayout"));
    json tree = q.Tree();
    ASSERT_TRUE(tree["ok"]);
    EXPECT_EQ(tree["scene"], "ExampleLayout");
    // Same-named siblings are told apart by their index; a layout placed them.
    const json* key5 = DriverClient::Find(tree, "Keypad/Grid/Key#4");
    ASSERT_NE(key5, nullptr);
    EXPECT_EQ((*key5)["interactable"], true);
    EXPECT_EQ((*key5)["active"], true);
    const json* text = DriverClient::Find(tree, "Keypad/Grid/Key#4/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ((*text)["text"], "5");
    // Keypad card at (40,220), grid inset 20 and centred (5 and 25 to spare), cells 170 with 20
    // between: the middle key.
    EXPECT_EQ((*key5)["rect"], json({40 + 20 + 5 + 190, 220 + 20 + 25 + 190, 170, 170}));
    const json* background = DriverClient::Find(tree, "Background");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE((*background)["components"].contains("Picture"));
    // A tap at window pixels reaches the key under them; the bar loads another scene.
    EXPECT_EQ(q.TapAt(340, 540)["hit"], "Keypad/Grid/Key#4");
    ASSERT_TRUE(q.Tap("ExampleBar/GoText")["ok"]);
    EXPECT_EQ(q.Scene(), "ExampleText");
    EXPECT_EQ(q.Node("Languages/RU/Text")["components"]["TextLabel"]["font"],
              "fonts/OpenSans-SemiBold");
}

TEST(Driver, KeysTextAndScreenshots) {
    DriverClient q(Args("ExampleText"));
    EXPECT_EQ(q.Key("escape")["key"], "Escape");
    EXPECT_EQ(q.Key("keypad 5")["key"], "Keypad 5");
    EXPECT_TRUE(q.Text("é")["ok"]);
    std::string file = TempDir() + "/shot.png";
    json shot = q.Send({{"cmd", "screenshot"}, {"file", file}});
    ASSERT_TRUE(shot["ok"]) << shot;
    std::string png = driver_client::detail::ReadFile(file);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_TRUE(q.Send({{"cmd", "prefs"}})["prefs"].is_object());
    EXPECT_TRUE(q.Send({{"cmd", "log"}})["lines"].is_array());
}

TEST(Driver, ResizeTurnsTheArrangementAndTheDumpFollows) {
    DriverClient q(Args("Game"));
    ASSERT_TRUE(q.started());
    q.Advance(2);  // the first fade lies over everything until it is done
    EXPECT_EQ(q.Node("Background")["picture"], "UI/background");
    EXPECT_EQ(q.Node("SettingsButton")["rect"], json({872, 48, 160, 160}));
    const std::string file = TempDir() + "/resized.png";
    struct Case {
        int width, height;
        json canvas;
        std::string background;
        json settings;  // the settings button's rectangle in window pixels
    };
    // Landscape, landscape at half scale, a square (portrait, letterboxed: scale 1000/1920,
    // bars of 218.75 at the sides), an odd tall size, and back to where it began.
    const Case cases[] = {
        {1920, 1080, {1920, 1080}, "UI/background_wide", {1712, 48, 160, 160}},
        {960, 540, {1920, 1080}, "UI/background_wide", {856, 24, 80, 80}},
        {1000,
         1000,
         {1080, 1920},
         "UI/background",
         {218.75 + 872 * 0.52083333, 25, 83.33333, 83.33333}},
        {1080, 1920, {1080, 1920}, "UI/background", {872, 48, 160, 160}},
    };
    for (const Case& c : cases) {
        json answer = q.Send({{"cmd", "resize"}, {"width", c.width}, {"height", c.height}});
        ASSERT_TRUE(answer["ok"]) << answer;
        EXPECT_EQ(answer["frames"], 1);
        EXPECT_EQ(answer["canvas"], c.canvas) << c.width;
        EXPECT_EQ(q.Node("Background")["picture"], c.background) << c.width;
        json rect = q.Node("SettingsButton")["rect"];
        ASSERT_EQ(rect.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(rect[i].get<double>(), c.settings[i].get<double>(), 0.05)
                << c.width << "x" << c.height << " " << rect;
        // Taps land in the new window pixels, and the picture has the new size.
        const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
        const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
        EXPECT_EQ(q.Send({{"cmd", "down"}, {"x", x}, {"y", y}})["hit"], "SettingsButton");
        q.Send({{"cmd", "move"}, {"x", 0}, {"y", 0}});  // off the button: no press
        q.Send({{"cmd", "up"}, {"x", 0}, {"y", 0}});
        ASSERT_TRUE(q.Send({{"cmd", "screenshot"}, {"file", file}})["ok"]);
        EXPECT_EQ(driver_client::PngSize(driver_client::detail::ReadFile(file)),
                  std::pair(uint32_t(c.width), uint32_t(c.height)));
    }
    EXPECT_EQ(q.Scene(), "Game");
    EXPECT_EQ(q.Quit(), 0);
}

TEST(Driver, BadInputGetsAnErrorLineAndTheDriverGoesOn) {
    DriverClient q(Args("ExampleMotion"));
    struct Case {
        std::string line;
        std::string error;  // a part of the expected error text
    };
    const Case cases[] = {
        {"not json", "malformed JSON"},
        {"", "malformed JSON"},
        {"{\"cmd\":", "malformed JSON"},
        {"[\"tree\"]", "JSON object"},
        {"{}", "missing \"cmd\""},
        {"{\"cmd\":42}", "\"cmd\" must be a string"},
        {"{\"cmd\":\"dance\"}", "unknown command: dance"},
        {"{\"cmd\":\"tap\"}", "needs \"path\""},
        {"{\"cmd\":\"tap\",\"path\":\"No/Such\"}", "no node at No/Such"},
        {"{\"cmd\":\"tap\",\"x\":1}", "\"y\" must be a number"},
        {"{\"cmd\":\"tap\",\"x\":\"1\",\"y\":2}", "\"x\" must be a number"},
        {"{\"cmd\":\"advance\",\"seconds\":-1}", "\"seconds\" must be from 0"},
        {"{\"cmd\":\"advance\",\"seconds\":1e9}", "\"seconds\" must be from 0"},
        {"{\"cmd\":\"advance\"}", "\"seconds\" must be a number"},
        {"{\"cmd\":\"key\",\"key\":\"NoSuchKey\"}", "unknown key name"},
        {"{\"cmd\":\"tree\",\"under\":\"Nope\"}", "no node at Nope"},
        {"{\"cmd\":\"screenshot\",\"file\":\"/nonexistent-dir/x.png\"}", "cannot"},
        {"{\"cmd\":\"text\",\"text\":null}", "\"text\" must be a string"},
        {"{\"cmd\":\"resize\",\"width\":15,\"height\":600}", "\"width\" must be a whole number"},
        {"{\"cmd\":\"resize\",\"width\":600,\"height\":8193}", "\"height\" must be a whole"},
        {"{\"cmd\":\"resize\",\"width\":600.5,\"height\":600}", "\"width\" must be a whole"},
        {"{\"cmd\":\"resize\",\"width\":600}", "\"height\" must be a number"},
        {"{\"cmd\":\"resize\",\"width\":\"600\",\"height\":600}", "\"width\" must be a number"},
    };
    for (const Case& c : cases) {
        json answer = q.SendLine(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos)
            << c.line << " -> " << answer;
    }
    EXPECT_EQ(q.Scene(), "ExampleMotion");
    EXPECT_EQ(q.Quit(), 0);
}

TEST(Driver, EndOfInputEndsTheProgram) {
    auto r = driver_client::RunQuartet(
        {"--driver", "--scene", "ExampleText", "--config-dir", TempDir() + "/config"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty());
}
