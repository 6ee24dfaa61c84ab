// Sudoku played end to end through the program's driver on the virtual clock, as a person
// would: a puzzle solved by taps with its win sweep and next-level gate, a wrong board with its
// lose display and correct press, clues, the difficulty and the language changed from the
// settings, and a whole puzzle played with the keyboard alone.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver_client.h"

namespace {
using json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kSuSettings = "SU_GameManager/Settings";
const std::string kSuPanel = kSuSettings + "/CanvasSettings/";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> out;
    for (size_t start = 0;;) {
        size_t end = text.find_first_of(separators, start);
        out.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// The shipped text table as code -> language -> text.
std::map<std::string, std::map<std::string, std::string>> ShippedTexts() {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line :
         Split(ReadFile(fs::path(QUARTET_TEST_RESOURCES) / "Texts.csv"), "\r\n"))
        if (!line.empty()) rows.push_back(Split(line, ","));
    std::map<std::string, std::map<std::string, std::string>> table;
    for (size_t r = 1; r < rows.size(); ++r)
        for (size_t c = 1; c < rows[0].size() && c < rows[r].size(); ++c)
            table[rows[r][0]][rows[0][c]] = rows[r][c];
    return table;
}

// The puzzle lines of one shipped file, in file order.
std::vector<std::string> PuzzleLines(const std::string& file) {
    std::vector<std::string> lines;
    for (const std::string& line :
         Split(ReadFile(fs::path(QUARTET_TEST_RESOURCES) / "Sudokus" / (file + ".txt")), "\r\n"))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The board as the tree dump shows it, in row-major order.
struct Board {
    std::array<json, 81> cell;           // the SU_Casilla state
    std::array<std::string, 81> colour;  // the background
    std::array<bool, 81> burst{}, clueBurst{};

    explicit Board(const json& nodes) {
        std::map<std::string, const json*> byPath;
        for (const json& n : nodes) byPath[n["path"]] = &n;
        auto playing = [&](const std::string& path) {
            auto it = byPath.find(path);
            return it != byPath.end() &&
                   (*it->second)["components"]["ParticleBurst"]["playing"].get<bool>();
        };
        for (const json& n : nodes) {
            if (!n["components"].contains("SU_Casilla")) continue;
            const json& c = n["components"]["SU_Casilla"];
            const size_t i = c["row_"].get<size_t>() * 9 + c["col_"].get<size_t>();
            const std::string path = n["path"];
            cell[i] = c;
            if (auto it = byPath.find(path + "/Color"); it != byPath.end())
                colour[i] = it->second->value("color", "");
            burst[i] = playing(path + "/BreakWrongSquare");
            clueBurst[i] = playing(path + "/ClueEffect");
        }
    }
    int Number(int i) const { return cell[static_cast<size_t>(i)]["number_"]; }
    int Correct(int i) const { return cell[static_cast<size_t>(i)]["correctNumber_"]; }
    bool Locked(int i) const { return cell[static_cast<size_t>(i)]["locked_"]; }
    std::vector<int> Empty() const {
        std::vector<int> out;
        for (int i = 0; i < 81; ++i)
            if (Number(i) == 0) out.push_back(i);
        return out;
    }
    // Givens as digits and open cells as ".", then the solution: a puzzle line's two fields.
    std::string Line() const {
        std::string givens, solution;
        for (int i = 0; i < 81; ++i) {
            givens += Locked(i) ? static_cast<char>('0' + Correct(i)) : '.';
            solution += static_cast<char>('0' + Correct(i));
        }
        return givens + "," + solution;
    }
};

std::string CellPath(int i) {
    return "Game/Board/Square_" + std::to_string(i / 9) + "." + std::to_string(i % 9) + "/Color";
}
std::string KeyPath(int digit) {
    return digit == 0 ? "Game/Keypad/Delete" : "Game/Keypad/Key" + std::to_string(digit);
}

// The Sudoku scene on an English device, where every command must succeed.
class Sudoku : public driver_client::DriverClient {
  public:
    Sudoku(const fs::path& config, int seed)
        : DriverClient({"--scene", "Sudoku", "--seed", std::to_string(seed), "--config-dir",
                        config.string()},
                       driver_client::DeviceLocale("C.UTF-8")) {
        CheckEveryAnswer([](const std::string& line, const json& answer) {
            EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        });
    }
    ~Sudoku() { Quit(); }

    // A tap that must reach the widget named, not something lying over it.
    void Press(const std::string& path) {
        json answer = Tap(path);
        std::string hit = answer.value("hit", json()).is_string() ? answer["hit"] : "";
        EXPECT_TRUE(hit == path || hit.rfind(path + "/", 0) == 0) << path << " hit " << hit;
    }
    void Enter(int cell, int digit) {
        Press(CellPath(cell));
        Press(KeyPath(digit));
    }
    Board Read() { return Board(Send({{"cmd", "tree"}, {"under", "Game/Board"}})["nodes"]); }
    json Controller() { return Node("SU_GameManager")["components"]["SU_GameManager"]; }
    bool Shown(const std::string& path) { return Node(path).value("active", false); }
    std::string Label() { return Node("Game/CanvasLabel/DifficultyLabel").value("text", ""); }
    std::vector<std::string> Plays() {
        std::vector<std::string> clips;
        const json answer = Send({{"cmd", "sounds"}});  // kept: the loop reads into it
        for (const json& p : answer["plays"]) clips.push_back(p["clip"]);
        return clips;
    }
    // Runs the clock in small steps until the gate of the win or lose display opens.
    bool AwaitGate() {
        for (int i = 0; i < 60; ++i, Advance(0.05))
            if (Controller()["CanPressNextButton"].get<bool>()) return true;
        return false;
    }
    void OpenSettings() {
        Press("Game/CanvasButtons/SettingsButton");
        Advance(1);
        ASSERT_TRUE(Shown(kSuSettings));
    }
    void CloseSettings() {
        Press(kSuSettings + "/CanvasConstantSize/CloseButton");
        Advance(2);
        ASSERT_FALSE(Shown(kSuSettings));
    }
};

class SudokuE2E : public ::testing::Test {
  protected:
    void TearDown() override { q.reset(); }  // the program goes before its folder

    // The program in the Sudoku scene, past its opening fade, with a board to play.
    void Start(int seed) {
        q = std::make_unique<Sudoku>(config, seed);
        ASSERT_TRUE(q->started());
        q->Advance(1);
        ASSERT_EQ(q->Scene(), "Sudoku");
        ASSERT_TRUE(q->Node("Game/Board/Square_8.8").value("active", false)) << "no board";
        ASSERT_GE(q->Read().Empty().size(), 3u);
    }
    int StoredDifficulty() {
        json stored = json::parse(ReadFile(config / "preferences.json"), nullptr, false);
        return stored.is_object() ? stored.value("Sudoku_Difficulty", -1) : -1;
    }

    driver_client::ScratchDir scratch{"quartet_sudoku_e2e"};
    const fs::path& config = scratch.path();
    std::unique_ptr<Sudoku> q;
};

// The anti-diagonal of a board index: row + column, 0 at the top left, 16 at the bottom right.
int Diagonal(int i) {
    return i / 9 + i % 9;
}
}  // namespace

TEST_F(SudokuE2E, ASolvedPuzzleSweepsTheBoardAndOpensOneNextLevel) {
    ASSERT_NO_FATAL_FAILURE(Start(3));
    const Board start = q->Read();
    const std::vector<int> empty = start.Empty();
    for (size_t k = 0; k + 1 < empty.size(); ++k) q->Enter(empty[k], start.Correct(empty[k]));
    EXPECT_FALSE(q->Shown("WinScene"));
    const Board unswept = q->Read();
    q->Enter(empty.back(), start.Correct(empty.back()));
    ASSERT_TRUE(q->Shown("WinScene"));
    EXPECT_FALSE(q->Controller()["squareSelected_"].get<bool>());

    // Frame by frame, the coloured cells are the anti-diagonals up to one of them, one more at
    // each step, from the top-left cell (at once) to the bottom-right one 16 steps later.
    Board b = q->Read();
    const std::string win = b.colour[0];
    ASSERT_NE(unswept.colour[0], win) << "the top-left cell turns at once";
    ASSERT_NE(b.colour[1], win);
    int reached = 0, bottomRight = -1;
    for (int frame = 0; bottomRight < 0 && frame < 60; ++frame) {
        if (frame == 1) {
            // The next-level button does nothing while the display has not opened its gate.
            EXPECT_FALSE(q->Controller()["CanPressNextButton"].get<bool>());
            q->Press("WinScene/Card/Button");
        } else if (frame > 1) {
            q->Advance(1.0 / 60);
        }
        b = q->Read();
        int k = -1;
        for (int i = 0; i < 81; ++i)
            if (b.colour[static_cast<size_t>(i)] == win) k = std::max(k, Diagonal(i));
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(b.colour[static_cast<size_t>(i)] == win, Diagonal(i) <= k)
                << "frame " << frame << ", cell " << i << ", swept to diagonal " << k;
        EXPECT_GE(k, reached) << "frame " << frame;
        EXPECT_LE(k, reached + 1) << "two steps in one frame at " << frame;
        reached = std::max(reached, k);
        if (k == 16) bottomRight = frame;
        if (HasFailure()) return;
    }
    // 16 steps of 0.03 s after the first, each rounded to frames of 1/60 s.
    EXPECT_GE(bottomRight, 28);
    EXPECT_LE(bottomRight, 33);
    EXPECT_FALSE(q->Shown("SU_GameManager/FadeInOut"));
    EXPECT_EQ(q->Controller()["startIndex_"], 0);

    // Once the gate is open, one press starts the fade to the next puzzle; a second does nothing.
    ASSERT_TRUE(q->AwaitGate());
    q->Plays();
    q->Press("WinScene/Card/Button");
    EXPECT_TRUE(q->Shown("SU_GameManager/FadeInOut"));
    EXPECT_FALSE(q->Controller()["CanPressNextButton"].get<bool>());
    q->Tap("WinScene/Card/Button");
    q->Advance(2);
    const std::vector<std::string> plays = q->Plays();
    EXPECT_EQ(std::count(plays.begin(), plays.end(), "fade_whoosh"), 1);
    EXPECT_FALSE(q->Shown("WinScene"));
    const Board next = q->Read();
    EXPECT_FALSE(next.Empty().empty());
    for (const std::string& c : next.colour) EXPECT_NE(c, win);
    // Nothing starts yet another puzzle later (each game draws a new tint).
    q->Advance(2);
    const Board later = q->Read();
    EXPECT_EQ(later.colour, next.colour);
    EXPECT_EQ(later.Line(), next.Line());
}

TEST_F(SudokuE2E, AWrongBoardMarksExactlyTheWrongCellsAndTheCorrectPressEmptiesThem) {
    ASSERT_NO_FATAL_FAILURE(Start(5));
    const Board start = q->Read();
    const std::vector<int> empty = start.Empty();
    // One wrong digit early on, and the last cell filled wrongly.
    const std::set<int> wrong{empty.front(), empty.back()};
    for (size_t k = 0; k + 1 < empty.size(); ++k) {
        int i = empty[k];
        q->Enter(i, wrong.count(i) ? start.Correct(i) % 9 + 1 : start.Correct(i));
    }
    EXPECT_FALSE(q->Shown("LoseScene"));
    q->Enter(empty.back(), start.Correct(empty.back()) % 9 + 1);
    ASSERT_TRUE(q->Shown("LoseScene"));
    EXPECT_FALSE(q->Shown("WinScene"));
    EXPECT_FALSE(q->Controller()["squareSelected_"].get<bool>());
    const Board atLose = q->Read();

    // The correct press does nothing until the display has opened its gate.
    q->Press("LoseScene/Card/Button");
    EXPECT_TRUE(q->Shown("LoseScene"));
    for (int i : wrong) EXPECT_NE(q->Read().Number(i), 0) << i;
    ASSERT_TRUE(q->AwaitGate());

    const Board marked = q->Read();
    const std::string lose = marked.colour[static_cast<size_t>(*wrong.begin())];
    for (int i = 0; i < 81; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (wrong.count(i)) {
            EXPECT_EQ(marked.colour[s], lose) << i;
            EXPECT_NE(marked.colour[s], atLose.colour[s]) << i;
        } else {
            EXPECT_EQ(marked.colour[s], atLose.colour[s]) << "a right cell was marked: " << i;
        }
    }

    q->Press("LoseScene/Card/Button");
    EXPECT_FALSE(q->Shown("LoseScene"));
    EXPECT_FALSE(q->Controller()["CanPressNextButton"].get<bool>());
    const Board corrected = q->Read();
    for (int i = 0; i < 81; ++i) {
        const size_t s = static_cast<size_t>(i);
        EXPECT_EQ(corrected.colour[s], atLose.colour[s]) << i;
        if (wrong.count(i)) {
            EXPECT_EQ(corrected.Number(i), 0) << i;
            EXPECT_TRUE(corrected.burst[s]) << i;
        } else {
            EXPECT_EQ(corrected.Number(i), atLose.Number(i)) << i;
            EXPECT_FALSE(corrected.burst[s]) << i;
        }
    }
    EXPECT_EQ(q->Controller()["availableClues_"], 1);

    // The game goes on: the two cells put right win it.
    for (int i : wrong) q->Enter(i, start.Correct(i));
    EXPECT_TRUE(q->Shown("WinScene"));
    EXPECT_FALSE(q->Shown("LoseScene"));
}

TEST_F(SudokuE2E, AClueFillsOneOpenCellAndASecondOnlySoundsNoClue) {
    ASSERT_NO_FATAL_FAILURE(Start(7));
    const Board before = q->Read();
    q->Plays();
    q->Press("Game/CanvasButtons/Clue");
    const Board after = q->Read();
    std::vector<int> changed;
    for (int i = 0; i < 81; ++i)
        if (after.Number(i) != before.Number(i)) changed.push_back(i);
    ASSERT_EQ(changed.size(), 1u);
    const int filled = changed[0];
    EXPECT_EQ(before.Number(filled), 0);
    EXPECT_EQ(after.Number(filled), after.Correct(filled));
    EXPECT_NE(filled, before.Empty().back()) << "the last empty cell is never drawn";
    EXPECT_TRUE(after.clueBurst[static_cast<size_t>(filled)]);
    json c = q->Controller();
    EXPECT_EQ(c["squareSelected_"], true);
    EXPECT_EQ(c["selectedRow_"].get<int>() * 9 + c["selectedCol_"].get<int>(), filled);
    EXPECT_EQ(c["availableClues_"], 0);
    EXPECT_EQ(q->Node("Game/CanvasButtons/Clue/RewardedIcon/Text")["text"], "0");
    std::vector<std::string> plays = q->Plays();
    EXPECT_NE(std::find(plays.begin(), plays.end(), "su_clue"), plays.end());

    q->Press("Game/CanvasButtons/Clue");
    EXPECT_EQ(q->Plays(), std::vector<std::string>{"no_clue"});
    EXPECT_EQ(q->Read().cell, after.cell);

    // Each game grants its clue again. With two cells left the clue fills the first of them;
    // with one left it fills that one and ends the game at once.
    for (size_t left : {2u, 1u}) {
        SCOPED_TRACE(left);
        q->Press("Game/CanvasButtons/RestartButton");
        EXPECT_EQ(q->Node("Game/CanvasButtons/Clue/RewardedIcon/Text")["text"], "1");
        const Board b = q->Read();
        const std::vector<int> empty = b.Empty();
        for (size_t k = 0; k + left < empty.size(); ++k) q->Enter(empty[k], b.Correct(empty[k]));
        const int first = empty[empty.size() - left];
        q->Press("Game/CanvasButtons/Clue");
        const Board clued = q->Read();
        EXPECT_EQ(clued.Number(first), b.Correct(first));
        EXPECT_EQ(clued.Empty().size(), left - 1);
        EXPECT_EQ(q->Shown("WinScene"), left == 1);
    }
}

TEST_F(SudokuE2E, ADifficultyChosenInTheSettingsDrawsFromItsOwnFile) {
    auto texts = ShippedTexts();
    ASSERT_NO_FATAL_FAILURE(Start(9));
    const Board first = q->Read();
    // Closing the settings without a change keeps the game.
    q->OpenSettings();
    q->CloseSettings();
    EXPECT_EQ(q->Read().cell, first.cell);

    struct Case {
        int button;  // also the stored value
        const char* file;
        const char* textCode;
    };
    // The game starts on Medium, so every press below is a change.
    for (const Case& c : {Case{2, "expert", "hard_sm"}, Case{0, "easy", "easy_sm"},
                          Case{1, "intermediate", "medium_sm"}}) {
        SCOPED_TRACE(c.file);
        q->OpenSettings();
        q->Press(kSuPanel + "Difficulty" + std::to_string(c.button));
        EXPECT_EQ(StoredDifficulty(), c.button) << "saved at once";
        q->CloseSettings();
        EXPECT_EQ(q->Controller()["difficulty_"], c.button);
        EXPECT_EQ(q->Label(), texts["difficulty_sm"]["EN"] + ": " + texts[c.textCode]["EN"]);
        const std::string line = q->Read().Line();
        const std::vector<std::string> lines = PuzzleLines(c.file);
        ASSERT_GE(lines.size(), 2u);
        auto found = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return l.rfind(line, 0) == 0; });
        ASSERT_NE(found, lines.end()) << line << " is not a line of " << c.file;
        EXPECT_NE(found + 1, lines.end()) << "the last line is never drawn";
    }
}

TEST_F(SudokuE2E, ALanguagePressRebuildsTheDifficultyLabelAtOnce) {
    auto texts = ShippedTexts();
    ASSERT_NO_FATAL_FAILURE(Start(11));
    const Board board = q->Read();
    EXPECT_EQ(q->Label(), texts["difficulty_sm"]["EN"] + ": " + texts["medium_sm"]["EN"]);
    q->OpenSettings();
    for (const char* language : {"ES", "RU", "DE", "EN", "ID"}) {
        q->Press(kSuPanel + "FlagsPanel/" + language);
        EXPECT_EQ(q->Label(),
                  texts["difficulty_sm"][language] + ": " + texts["medium_sm"][language])
            << language;
    }
    q->CloseSettings();
    // A new language is no new game.
    EXPECT_EQ(q->Read().cell, board.cell);
    EXPECT_EQ(q->Prefs()["Language"], "ID");
}

TEST_F(SudokuE2E, APuzzlePlayedWithTheKeyboardAlone) {
    ASSERT_NO_FATAL_FAILURE(Start(13));
    const Board b = q->Read();
    auto open = [&](int row, int col) { return !b.Locked(row * 9 + col); };
    auto selected = [&]() {
        json c = q->Controller();
        return c["squareSelected_"].get<bool>()
                   ? c["selectedRow_"].get<int>() * 9 + c["selectedCol_"].get<int>()
                   : -1;
    };

    // The first arrow selects the open cell nearest the centre.
    q->Key("Up");
    int at = selected();
    ASSERT_GE(at, 0);
    EXPECT_FALSE(b.Locked(at));
    auto fromCentre = [](int i) { return std::abs(i / 9 - 4) + std::abs(i % 9 - 4); };
    for (int i = 0; i < 81; ++i)
        if (!b.Locked(i)) {
            EXPECT_LE(fromCentre(at), fromCentre(i)) << i;
        }

    // An arrow goes to the next open cell that way, over givens; the edge stops it. The way to
    // each empty cell is found over those moves, and checked on arrival.
    const std::array<std::pair<const char*, std::pair<int, int>>, 4> arrows{
        {{"Up", {-1, 0}}, {"Down", {1, 0}}, {"Left", {0, -1}}, {"Right", {0, 1}}}};
    auto keysTo = [&](int from, int to) {
        std::map<int, std::pair<int, const char*>> came{{from, {-1, nullptr}}};
        std::deque<int> queue{from};
        while (!queue.empty() && !came.count(to)) {
            int i = queue.front();
            queue.pop_front();
            for (auto& [name, step] : arrows)
                for (int r = i / 9 + step.first, c = i % 9 + step.second;
                     r >= 0 && r < 9 && c >= 0 && c < 9; r += step.first, c += step.second)
                    if (open(r, c)) {
                        if (came.emplace(r * 9 + c, std::make_pair(i, name)).second)
                            queue.push_back(r * 9 + c);
                        break;
                    }
        }
        std::vector<std::string> keys;
        for (int i = to; came.count(i) && came[i].second; i = came[i].first)
            keys.insert(keys.begin(), came[i].second);
        return keys;
    };

    std::vector<int> empty = b.Empty();
    // Three cells first get a wrong digit, emptied again by each of the emptying keys.
    const std::vector<std::string> emptying{"Backspace", "Delete", "0"};
    for (size_t k = 0; k < empty.size(); ++k) {
        const int target = empty[k];
        for (const std::string& key : keysTo(at, target)) q->Key(key);
        at = selected();
        ASSERT_EQ(at, target) << "the arrows did not reach cell " << target;
        const std::string digit = std::to_string(b.Correct(target));
        if (k < emptying.size() && k + 1 < empty.size()) {
            q->Key(std::to_string(b.Correct(target) % 9 + 1));
            EXPECT_EQ(q->Read().Number(target), b.Correct(target) % 9 + 1);
            q->Key(emptying[k]);
            EXPECT_EQ(q->Read().Number(target), 0) << emptying[k];
        }
        if (k + 1 == empty.size()) {
            EXPECT_FALSE(q->Shown("WinScene"));
        }
        // The digit row and the keypad both enter digits.
        const std::string key = k % 2 ? "Keypad " + digit : digit;
        q->Key(key);
        if (k < 2) {
            EXPECT_EQ(q->Read().Number(target), b.Correct(target)) << key;
        }
    }
    ASSERT_TRUE(q->Shown("WinScene"));

    // Return on the win display: nothing until its gate opens, then the next puzzle.
    q->Key("Return");
    EXPECT_FALSE(q->Shown("SU_GameManager/FadeInOut"));
    ASSERT_TRUE(q->AwaitGate());
    q->Key("Return");
    EXPECT_TRUE(q->Shown("SU_GameManager/FadeInOut"));
    q->Advance(2);
    EXPECT_FALSE(q->Shown("WinScene"));
    EXPECT_FALSE(q->Read().Empty().empty());
}

TEST_F(SudokuE2E, AHardPuzzleSolvedWithNotesAndUndo) {
    ASSERT_NO_FATAL_FAILURE(Start(17));
    q->OpenSettings();
    q->Press(kSuPanel + "Difficulty2");
    q->CloseSettings();
    const Board b = q->Read();
    const std::vector<std::string> lines = PuzzleLines("expert");
    const std::string line = b.Line();
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.rfind(line, 0) == 0; }))
        << "not a Hard puzzle: " << line;
    const std::vector<int> empty = b.Empty();
    auto notesOf = [](const Board& now, int i) {
        return now.cell[static_cast<size_t>(i)]["notes"].get<std::set<int>>();
    };
    auto depth = [&]() { return q->Controller()["undoDepth"].get<int>(); };
    auto peers = [](int i, int j) {
        return i != j &&
               (i / 9 == j / 9 || i % 9 == j % 9 || (i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3));
    };
    // The notes the board should hold, kept alongside to compare with the dump.
    std::array<std::set<int>, 81> notes{};

    // Pencil the right digit into every third empty cell ahead, by Shift with the digit, and
    // a second candidate with the notes switch and the keypad.
    for (size_t k = 0; k < empty.size(); k += 3) {
        const int i = empty[k], d = b.Correct(i), other = d % 9 + 1;
        q->Press(CellPath(i));
        q->Key("Shift+" + std::to_string(d));
        q->Press("Game/CanvasButtons/NotesButton");
        q->Press(KeyPath(other));
        q->Press("Game/CanvasButtons/NotesButton");
        q->Press(CellPath(i));  // deselect
        notes[static_cast<size_t>(i)] = {d, other};
    }
    int steps = depth();
    EXPECT_EQ(steps, static_cast<int>(2 * ((empty.size() + 2) / 3)));
    const Board pencilled = q->Read();
    for (int j = 0; j < 81; ++j) ASSERT_EQ(notesOf(pencilled, j), notes[static_cast<size_t>(j)]);

    for (size_t k = 0; k < empty.size(); ++k) {
        const int i = empty[k], d = b.Correct(i);
        if (k % 5 == 1 && k + 1 < empty.size()) {
            // A wrong digit, taken back by Ctrl+Z or the undo button with its note cleaning.
            q->Enter(i, d % 9 + 1);
            EXPECT_EQ(depth(), steps + 1);
            if (k % 2)
                q->Key("Ctrl+Z");
            else
                q->Press("Game/CanvasButtons/UndoButton");
            const Board undone = q->Read();
            EXPECT_EQ(undone.Number(i), 0);
            for (int j = 0; j < 81; ++j)
                EXPECT_EQ(notesOf(undone, j), notes[static_cast<size_t>(j)]) << j;
            EXPECT_EQ(depth(), steps);
            q->Press(KeyPath(d));  // the cell is still selected
        } else {
            q->Enter(i, d);
        }
        ++steps;
        // The entry takes its digit from its peers' notes; the dump is read where that shows.
        bool cleaned = false;
        for (int j = 0; j < 81; ++j)
            if (peers(i, j)) cleaned |= notes[static_cast<size_t>(j)].erase(d) > 0;
        if (cleaned) {
            const Board after = q->Read();
            EXPECT_EQ(after.Number(i), d);
            for (int j = 0; j < 81; ++j)
                EXPECT_EQ(notesOf(after, j), notes[static_cast<size_t>(j)]) << "after " << i;
        }
        if (k + 1 < empty.size()) {
            ASSERT_FALSE(q->Shown("WinScene")) << k;
        }
    }
    EXPECT_EQ(depth(), steps);
    EXPECT_TRUE(q->Shown("WinScene"));
    // Under the win display an undo takes nothing back.
    q->Key("U");
    EXPECT_EQ(depth(), steps);
    EXPECT_EQ(q->Read().Empty().size(), 0u);
}
