// Every screen by keyboard alone, through the driver's key events: the focus ring's order in
// each scene, its presses in the settings panel, game keys that keep the ring away, Word
// Search won with the arrows and Return, and the cards' buttons pressed by Return with no ring.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver_client.h"
#include "platform/unicode.h"

namespace {
using json = nlohmann::json;
using driver_client::DriverClient;
using driver_client::ScratchDir;

class Keys : public DriverClient {
  public:
    Keys(const ScratchDir& dir, const std::string& scene, int seed = 3)
        : DriverClient({"--scene", scene, "--seed", std::to_string(seed), "--config-dir",
                        dir.path().string()},
                       driver_client::DeviceLocale("C.UTF-8")) {
        CheckEveryAnswer([](const std::string& line, const json& answer) {
            EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        });
    }
    ~Keys() { Quit(); }

    // The node under the ring, "" while it is hidden.
    std::string Focus() {
        const json f = Tree()["focus"];
        return f.is_string() ? f.get<std::string>() : "";
    }
    std::string Press(const std::string& key) {
        Key(key);
        return Focus();
    }
    // Tabs until the ring is on a node whose path ends with `tail`; false after `limit` tries.
    bool TabTo(const std::string& tail, int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            const std::string f = Press("Tab");
            if (f.size() >= tail.size() &&
                f.compare(f.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        }
        return false;
    }
    json Component(const std::string& type) {
        const json tree = Tree();
        for (const char* list : {"nodes", "survivors"})
            for (const json& n : tree[list])
                if (n["components"].contains(type)) return n["components"][type];
        return json::object();
    }
};

struct SceneCase {
    std::string scene, firstFocus;
    bool arrowsAreTheGames;  // an arrow moves the game's own selection, not the ring
};

const std::vector<SceneCase> kScenes{
    {"Game", "SettingsButton", false},
    {"Hangman", "Game/CanvasConstantSize/HomeButton", false},
    {"Sudoku", "Game/CanvasButtons/HomeButton", true},
    {"WordSearch", "Game/CanvasButtons/HomeButton", true},
    {"TicTacToe", "HomeButton", false},
};

TEST(KeyboardEverywhere, TheRingGoesRoundEveryScreenAndPressesItsSettings) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.scene);
        ScratchDir dir("quartet_keys");
        Keys q(dir, c.scene);
        q.Advance(2);
        EXPECT_EQ(q.Focus(), "");  // no ring before the first Tab
        // A game's own arrow keeps the ring away; any other arrow shows it on the first node,
        // as the first Tab does.
        std::string first = q.Press("Down");
        EXPECT_EQ(first, c.arrowsAreTheGames ? "" : c.firstFocus);
        if (c.arrowsAreTheGames) first = q.Press("Tab");
        EXPECT_EQ(first, c.firstFocus);
        // Tab goes round every node in reading order back to the first; Shift+Tab steps back.
        std::vector<std::string> seen{first};
        for (std::string f = q.Press("Tab"); f != first && seen.size() < 200; f = q.Press("Tab"))
            seen.push_back(f);
        EXPECT_GE(seen.size(), 3u);
        EXPECT_EQ(q.Press("Shift+Tab"), seen.back());
        EXPECT_EQ(q.Press("Tab"), first);
        // The gear by Return, the sound switched off by Space, the panel closed by Escape.
        ASSERT_TRUE(q.TabTo("SettingsButton"));
        q.Key("Return");
        q.Advance(1);
        ASSERT_TRUE(q.TabTo("CanvasSettings/NoButton"));
        EXPECT_NE(q.Focus().find("Settings/"), std::string::npos);
        q.Key("Space");
        q.Advance(0.5);
        EXPECT_EQ(q.Prefs().value("SoundAndMusic", -1), 0);
        q.Key("Escape");
        q.Advance(1.5);
        EXPECT_EQ(q.Scene(), c.scene);
        EXPECT_EQ(q.Press("Tab").find("CanvasSettings"), std::string::npos);
    }
}

TEST(KeyboardEverywhere, WordSearchIsWonWithTheArrowsAndReturnAlone) {
    ScratchDir dir("quartet_keys_ws");
    Keys q(dir, "WordSearch", 5);
    q.Advance(2);
    const json placed = q.Component("WS_GameManager")["placedWords"];
    ASSERT_FALSE(placed.empty());
    q.Key("Down");  // the cursor shows, in the middle of the grid
    for (const json& word : placed) {
        json cursor = q.Component("WS_KeyboardInput");
        int row = cursor["row"], col = cursor["col"];
        for (; row < word["row"]; ++row) q.Key("Down");
        for (; row > word["row"]; --row) q.Key("Up");
        for (; col < word["col"]; ++col) q.Key("Right");
        for (; col > word["col"]; --col) q.Key("Left");
        q.Key("Space");
        EXPECT_TRUE(q.Component("WS_GameManager")["dragging"].get<bool>());
        auto [dr, dc] = driver_client::kWordSearchSteps[word["direction"].get<size_t>()];
        const size_t length = std::u16string(U16(word["word"].get<std::string>())).size();
        // A diagonal takes its two arrows in turn, the line following the cursor as a finger.
        for (size_t k = 1; k < length; ++k) {
            if (dr) q.Key(dr > 0 ? "Down" : "Up");
            if (dc) q.Key(dc > 0 ? "Right" : "Left");
        }
        // The last letter ends the selection at once, as it ends a drag.
        EXPECT_FALSE(q.Component("WS_KeyboardInput")["pressing"].get<bool>()) << word.dump();
    }
    json c = q.Component("WS_GameManager");
    EXPECT_EQ(c["SolvedWords_"], c["wordAmount_"]);
    EXPECT_TRUE(c["InWinScene"].get<bool>());
    // "Next grid" by Return, with no ring on show.
    q.Advance(1.5);
    EXPECT_EQ(q.Focus(), "");
    q.Key("Return");
    q.Advance(2);
    c = q.Component("WS_GameManager");
    EXPECT_FALSE(c["InWinScene"].get<bool>());
    EXPECT_EQ(c["SolvedWords_"], 0);
}

TEST(KeyboardEverywhere, WordSearchDropsALineLiftedOffAWord) {
    ScratchDir dir("quartet_keys_ws_drop");
    Keys q(dir, "WordSearch", 5);
    q.Advance(2);
    q.Key("Down");
    q.Key("Return");  // down on the middle cell, and up again: no word, no line
    q.Key("Return");
    const json c = q.Component("WS_GameManager");
    EXPECT_FALSE(c["dragging"].get<bool>());
    EXPECT_EQ(c["SolvedWords_"], 0);
    const json tree = q.Tree();
    for (const json& n : tree["nodes"])
        EXPECT_NE(n["path"].get<std::string>().rfind("Game/Lines/", 0), 0u) << n["path"];
}

TEST(KeyboardEverywhere, TicTacToePlayAnswersReturnAfterAResign) {
    for (bool byRing : {false, true}) {
        SCOPED_TRACE(byRing ? "resigned through the ring" : "resigned with a tap");
        ScratchDir dir("quartet_keys_ttt");
        Keys q(dir, "TicTacToe");
        q.Advance(1);
        if (byRing) {
            ASSERT_TRUE(q.TabTo("ResignButton"));
            q.Key("Return");
        } else {
            q.Tap("ResignButton");
        }
        q.Advance(0.5);
        EXPECT_EQ(q.Component("TTT_MatchCues")["phase"], "Waiting");
        // The ring, when on show, has moved to Play; without it Return presses Play itself.
        if (byRing) {
            EXPECT_EQ(q.Focus(), "PlayButton");
        }
        q.Key("Return");
        q.Advance(0.5);
        EXPECT_EQ(q.Component("TTT_MatchCues")["phase"], "Playing");
        // A cell by the ring: the arrows move it over the board, Return plays there.
        ASSERT_TRUE(q.TabTo("Board/Cell4"));
        q.Key("Return");
        EXPECT_NE(q.Component("TTT_MatchCues")["phase"], "Waiting");
    }
}

}  // namespace
