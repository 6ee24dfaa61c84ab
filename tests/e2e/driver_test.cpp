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
