// Tic-Tac-Toe played end to end through the program's driver on the virtual clock, entered from
// the menu as a person would: a match the human wins, one the computer wins and a draw, each
// followed three seconds later by a fresh board, with the computer's mark landing 1.4 to 1.6 s
// after the human's; then a resignation while the computer's move is pending.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "driver_client.h"

namespace {
using json = nlohmann::json;
using driver_client::DriverClient;

constexpr std::array<std::array<int, 3>, 8> kLines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

char Winner(const std::string& b) {
    for (auto [a, c, e] : kLines)
        if (b[a] != '.' && b[a] == b[c] && b[c] == b[e]) return b[a];
    return 0;
}

// The value of a position for O under perfect play: 1 O wins, 0 draw, -1 X wins.
int Value(const std::string& b, char toMove) {
    if (char w = Winner(b)) return w == 'O' ? 1 : -1;
    if (b.find('.') == std::string::npos) return 0;
    int best = toMove == 'O' ? -2 : 2;
    for (int i = 0; i < 9; ++i) {
        if (b[i] != '.') continue;
        std::string next = b;
        next[i] = toMove;
        int v = Value(next, toMove == 'O' ? 'X' : 'O');
        best = toMove == 'O' ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// The human's cell: the soundest move when playing to win or draw, the most hopeless one when
// letting the computer win.
int HumanMove(const std::string& b, bool toLose) {
    int chosen = -1, chosenValue = 0;
    for (int i = 0; i < 9; ++i) {
        if (b[i] != '.') continue;
        std::string next = b;
        next[i] = 'O';
        int v = Value(next, 'X');
        if (chosen < 0 || (toLose ? v < chosenValue : v > chosenValue)) chosen = i, chosenValue = v;
    }
    return chosen;
}

class TicTacToeE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        config = std::filesystem::temp_directory_path() /
                 ("quartet_ttt_e2e_" + std::to_string(::getpid()));
        std::filesystem::remove_all(config);
        q = std::make_unique<DriverClient>(
            std::vector<std::string>{"--scene", "Game", "--seed", "11", "--config-dir",
                                     config.string()},
            driver_client::Env{{"LANG", "C.UTF-8"}, {"LC_ALL", std::nullopt}});
        ASSERT_TRUE(q->started());
        q->Advance(1);
        ASSERT_TRUE(q->Tap("Games/TicTacToeButton")["ok"]);
        q->Advance(1.5);
        ASSERT_EQ(q->Scene(), "TicTacToe");
    }
    void TearDown() override {
        q->Quit();
        std::filesystem::remove_all(config);
    }

    // The board in reading order as 'O', 'X' and '.', and the turn controller's state.
    std::string Cells() {
        json board = q->Send({{"cmd", "tree"}, {"under", "Board"}});
        std::string out(9, '?');
        for (const json& n : board["nodes"]) {
            const std::string path = n.value("path", "");
            if (path.rfind("Board/Cell", 0) != 0 || path.size() != 11) continue;
            const std::string s = n["components"]["GridCellScript"]["state"];
            out[path[10] - '0'] = s == "O" ? 'O' : s == "X" ? 'X' : '.';
        }
        return out;
    }
    json Match() { return q->Node("Board")["components"]["GUIHandler"]; }
    bool Shown(const std::string& path) { return q->Node(path).value("active", false); }

    // Plays one match to its end; the result's text path.
    std::string PlayMatch(bool toLose) {
        for (int move = 0; move < 5; ++move) {
            const std::string before = Cells();
            EXPECT_EQ(Match()["state"], "playing_plr1") << before;
            q->Tap("Board/Cell" + std::to_string(HumanMove(before, toLose)));
            if (Match()["state"] == "inGUI") break;  // the human's move ended it
            const std::string afterHuman = Cells();
            q->Advance(1.4);
            EXPECT_EQ(Cells(), afterHuman) << "the computer answered too early";
            q->Advance(0.2);
            const std::string afterComputer = Cells();
            EXPECT_EQ(std::count(afterComputer.begin(), afterComputer.end(), 'X'),
                      std::count(afterHuman.begin(), afterHuman.end(), 'X') + 1)
                << afterHuman << " -> " << afterComputer;
            if (Match()["state"] == "inGUI") break;
        }
        const std::string end = Cells();
        EXPECT_EQ(Match()["suspendInteractions"], true);
        const char w = Winner(end);
        const std::string text = w == 'O'   ? "Results/Plr1Wins"
                                 : w == 'X' ? "Results/Plr2Wins"
                                            : "Results/Draw";
        EXPECT_TRUE(Shown(text)) << end;
        // The result stays three seconds, then a fresh board with the human to move.
        q->Advance(2.75);
        EXPECT_TRUE(Shown(text));
        EXPECT_EQ(Cells(), end);
        q->Advance(0.3);
        EXPECT_FALSE(Shown(text));
        EXPECT_EQ(Cells(), ".........");
        EXPECT_EQ(Match()["state"], "playing_plr1");
        EXPECT_EQ(Match()["suspendInteractions"], false);
        return text;
    }

    std::filesystem::path config;
    std::unique_ptr<DriverClient> q;
};
}  // namespace

TEST_F(TicTacToeE2E, WinLossAndDrawEachFollowedByAFreshBoard) {
    std::map<std::string, int> results;
    // Sound play wins or draws; hopeless play lets the computer win. The computer tosses coins,
    // so a few matches may pass before each result has come up; the seed fixes which.
    for (int match = 0; match < 24 && results.size() < 3; ++match) {
        const bool toLose = results.count("Results/Plr1Wins") && results.count("Results/Draw");
        results[PlayMatch(toLose)]++;
        if (HasFailure()) return;
    }
    ASSERT_EQ(results.size(), 3u);
    const json p1 = Match()["gInfo"]["player1"], p2 = Match()["gInfo"]["player2"];
    EXPECT_EQ(p1["won"], results["Results/Plr1Wins"]);
    EXPECT_EQ(p1["lost"], results["Results/Plr2Wins"]);
    EXPECT_EQ(p2["won"], results["Results/Plr2Wins"]);
    EXPECT_EQ(p1["drawn"], results["Results/Draw"]);
    EXPECT_EQ(p2["drawn"], results["Results/Draw"]);
    EXPECT_EQ(p1["totalGames"],
              results["Results/Plr1Wins"] + results["Results/Plr2Wins"] + results["Results/Draw"]);
}

TEST_F(TicTacToeE2E, ResignDropsThePendingMoveAndPlayStartsAgain) {
    q->Key("5");  // the 5 key takes the centre
    EXPECT_EQ(Cells(), "....O....");
    q->Advance(0.5);
    q->Tap("ResignButton");
    EXPECT_EQ(Match()["state"], "inGUI");
    q->Advance(2);
    EXPECT_EQ(Cells(), "....O....");
    EXPECT_TRUE(Shown("Players/Player1/Human"));
    EXPECT_TRUE(Shown("Players/Player2/Label"));
    for (const char* text : {"Results/Plr1Wins", "Results/Plr2Wins", "Results/Draw"})
        EXPECT_FALSE(Shown(text)) << text;
    q->Tap("PlayButton");
    EXPECT_EQ(Cells(), ".........");
    EXPECT_EQ(Match()["state"], "playing_plr1");
    EXPECT_EQ(Match()["gInfo"]["player1"]["totalGames"], 0);
}
