// Word Search played end to end through the program's driver on the virtual clock, as a person
// would: every word of a grid found by dragging (some from their last letter to their first)
// up to the win with its locked buttons and next-level gate, a drag released without a word,
// the clue, and the difficulty and the language changed from the settings.
#include <algorithm>
#include <array>
#include <cmath>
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
#include "platform/unicode.h"

namespace {
using json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kWsSettings = "WS_GameManager/Settings";
const std::string kWsPanel = kWsSettings + "/CanvasSettings/";
const std::vector<std::string> kInGameButtons{
    "Game/CanvasButtons/HomeButton", "Game/CanvasButtons/RestartButton",
    "Game/CanvasButtons/SettingsButton", "Game/CanvasButtons/Clue"};

// The letters of a text, one string each (every letter of the lists is one UTF-16 unit).
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> out;
    for (char16_t u : U16(text)) out.push_back(U8(std::u16string(1, u)));
    return out;
}

std::string WithoutMarks(const std::string& letter) {
    std::u16string base;
    for (char16_t u : Unicode::ToNFD(U16(letter)))
        if (!Unicode::IsNonSpacingMark(u)) base += u;
    return U8(Unicode::ToNFC(base));
}

// One shipped word list: its alphabet and its words.
struct WordList {
    std::set<std::string> alphabet, words;
    explicit WordList(const std::string& language) {
        std::ifstream in(fs::path(QUARTET_TEST_RESOURCES) / "WordSearchDictionaries" /
                         (language + ".txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
        if (lines.size() < 2) return;
        for (const std::string& l : Letters(lines[1])) alphabet.insert(l);
        for (size_t i = 2; i < lines.size(); ++i)
            if (lines[i][0] != '#') words.insert(lines[i].substr(lines[i].find_first_not_of(' ')));
    }
};

// What the tree dump shows of the game: the controller, the cells, the word list and lines.
struct Grid {
    struct Cell {
        std::string path, letter, shown;
        std::array<double, 4> rect{};
    };
    json controller = json::object();
    std::map<std::pair<int, int>, Cell> cells;
    std::vector<std::pair<std::string, bool>> entries;  // text, ticked off
    int lines = 0;
    json placedWords;  // the generator's words: word, row, col, direction

    explicit Grid(const json& nodes) {
        std::map<std::string, const json*> byPath;
        for (const json& n : nodes) byPath[n["path"]] = &n;
        for (const json& n : nodes) {
            const std::string path = n["path"];
            const json& c = n["components"];
            if (c.contains("WS_GameManager")) controller = c["WS_GameManager"];
            if (c.contains("WS_WordSearchLetter")) {
                const json& l = c["WS_WordSearchLetter"];
                Cell& cell = cells[{l["row_"].get<int>(), l["col_"].get<int>()}];
                cell.path = path;
                cell.letter = l["letter_"];
                cell.shown =
                    byPath.count(path + "/Text") ? byPath[path + "/Text"]->value("text", "") : "";
                cell.rect = n["rect"].get<std::array<double, 4>>();
            }
            if (path.rfind("Game/Words/", 0) == 0 && std::count(path.begin(), path.end(), '/') == 2)
                entries.emplace_back(n.value("text", ""),
                                     (*byPath[path + "/Image"])["active"].get<bool>());
            if (path.rfind("Game/Lines/", 0) == 0 && std::count(path.begin(), path.end(), '/') == 2)
                ++lines;
        }
        placedWords = controller.value("placedWords", json::array());
    }
    const json& Placed() const { return placedWords; }
    int Side() const { return controller.value("gridSize", 0); }
    int Solved() const { return controller.value("SolvedWords_", -1); }
    // The cells of a placed word, first letter first.
    std::vector<std::pair<int, int>> CellsOf(const json& placed) const {
        auto [dr, dc] = driver_client::kWordSearchSteps[placed["direction"].get<size_t>()];
        std::vector<std::pair<int, int>> out;
        const size_t length = Letters(placed["word"]).size();
        for (size_t k = 0; k < length; ++k)
            out.emplace_back(placed["row"].get<int>() + dr * static_cast<int>(k),
                             placed["col"].get<int>() + dc * static_cast<int>(k));
        return out;
    }
    std::string Spelled(const std::vector<std::pair<int, int>>& along) const {
        std::string out;
        for (auto& rc : along) out += cells.count(rc) ? cells.at(rc).letter : "?";
        return out;
    }
};

// The Word Search scene on an English device, where every command must succeed.
class WordSearch : public driver_client::DriverClient {
  public:
    WordSearch(const fs::path& config, int seed)
        : DriverClient({"--scene", "WordSearch", "--seed", std::to_string(seed), "--config-dir",
                        config.string()},
                       driver_client::DeviceLocale("C.UTF-8")) {
        CheckEveryAnswer([](const std::string& line, const json& answer) {
            EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        });
    }
    ~WordSearch() { Quit(); }

    // A tap that must reach the widget named, not something lying over it.
    void Press(const std::string& path) {
        json answer = Tap(path);
        std::string hit = answer.value("hit", json()).is_string() ? answer["hit"] : "";
        EXPECT_TRUE(hit == path || hit.rfind(path + "/", 0) == 0) << path << " hit " << hit;
    }
    Grid Read() { return Grid(Tree()["nodes"]); }
    // A finger put down on one cell, moved over every cell on the way to another, and lifted.
    void Drag(const Grid& g, std::pair<int, int> from, std::pair<int, int> to) {
        Pointer("down", g.cells.at(from).path);
        Pointer("move", g.cells.at(to).path);
        Pointer("up", g.cells.at(to).path);
    }
    bool Shown(const std::string& path) { return Node(path).value("active", false); }
    std::vector<std::string> Plays() {
        std::vector<std::string> clips;
        const json answer = Send({{"cmd", "sounds"}});  // kept: the loop reads into it
        for (const json& p : answer["plays"]) clips.push_back(p["clip"]);
        return clips;
    }
    void ChangeSetting(const std::string& button) {
        Press("Game/CanvasButtons/SettingsButton");
        Advance(1);
        ASSERT_TRUE(Shown(kWsSettings));
        Press(kWsPanel + button);
        Press(kWsSettings + "/CanvasConstantSize/CloseButton");
        Advance(2);
        ASSERT_FALSE(Shown(kWsSettings));
    }
};

class WordSearchE2E : public ::testing::Test {
  protected:
    void TearDown() override { q.reset(); }  // the program goes before its folder

    // The program in the Word Search scene, past its opening fade, with a grid to play.
    void Start(int seed) {
        q = std::make_unique<WordSearch>(config, seed);
        ASSERT_TRUE(q->started());
        q->Advance(1.5);
        ASSERT_EQ(q->Scene(), "WordSearch");
        ASSERT_GE(q->Read().Placed().size(), 3u);
    }

    // The grid shows the generator's grid, and the list its placed words in placement order.
    static void ExpectConsistent(const Grid& g) {
        const int n = g.Side();
        EXPECT_EQ(g.cells.size(), static_cast<size_t>(n * n));
        ASSERT_EQ(g.entries.size(), g.Placed().size());
        EXPECT_EQ(g.controller["wordAmount_"], g.Placed().size());
        for (size_t k = 0; k < g.entries.size(); ++k) {
            const json& placed = g.Placed()[k];
            EXPECT_EQ(g.entries[k].first, placed["word"].get<std::string>());
            EXPECT_EQ(g.Spelled(g.CellsOf(placed)), placed["word"].get<std::string>());
            EXPECT_LT(Letters(placed["word"]).size(), static_cast<size_t>(n));
        }
    }

    driver_client::ScratchDir scratch{"quartet_wordsearch_e2e"};
    const fs::path& config = scratch.path();
    std::unique_ptr<WordSearch> q;
};
}  // namespace

TEST_F(WordSearchE2E, EveryWordDraggedWinsLocksTheButtonsAndOpensOneNextGrid) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    const Grid g = q->Read();
    ExpectConsistent(g);
    ASSERT_GE(g.Placed().size(), 2u);
    q->Plays();
    for (size_t k = 0; k < g.Placed().size(); ++k) {
        const json& placed = g.Placed()[k];
        SCOPED_TRACE(placed.dump());
        auto along = g.CellsOf(placed);
        // Every other word from its last letter back to its first.
        if (k % 2) std::reverse(along.begin(), along.end());
        q->Drag(g, along.front(), along.back());
        const Grid now = q->Read();
        EXPECT_EQ(now.Solved(), static_cast<int>(k) + 1);
        EXPECT_EQ(now.controller["dragging"], false);
        EXPECT_EQ(now.lines, static_cast<int>(k) + 1) << "each found word keeps its line";
        for (size_t e = 0; e < now.entries.size(); ++e) EXPECT_EQ(now.entries[e].second, e <= k);
        const std::vector<std::string> plays = q->Plays();
        EXPECT_EQ(std::count(plays.begin(), plays.end(), "ws_found"), 1);
        EXPECT_EQ(q->Shown("WinScene"), k + 1 == g.Placed().size());
    }
    const Grid won = q->Read();
    EXPECT_TRUE(won.controller["InWinScene"].get<bool>());
    for (const std::string& b : kInGameButtons) EXPECT_EQ(q->Node(b)["interactable"], false) << b;

    // The next-level button does nothing until the win display opens its gate.
    q->Press("WinScene/Card/Button");
    EXPECT_FALSE(q->Shown("WS_GameManager/FadeInOut"));
    bool open = false;
    for (int i = 0; i < 60 && !open; ++i, q->Advance(0.05))
        open = q->Read().controller["CanPressNextButton"].get<bool>();
    ASSERT_TRUE(open);
    q->Plays();
    q->Press("WinScene/Card/Button");
    EXPECT_TRUE(q->Shown("WS_GameManager/FadeInOut"));
    q->Tap("WinScene/Card/Button");  // a second press does nothing
    q->Advance(2);
    std::vector<std::string> plays = q->Plays();
    EXPECT_EQ(std::count(plays.begin(), plays.end(), "fade_whoosh"), 1);
    const Grid next = q->Read();
    EXPECT_FALSE(q->Shown("WinScene"));
    EXPECT_FALSE(next.controller["InWinScene"].get<bool>());
    EXPECT_FALSE(next.controller["CanPressNextButton"].get<bool>());
    EXPECT_EQ(next.Solved(), 0);
    EXPECT_EQ(next.lines, 0);
    ExpectConsistent(next);
    for (auto& [text, ticked] : next.entries) EXPECT_FALSE(ticked) << text;
    for (const std::string& b : kInGameButtons) EXPECT_EQ(q->Node(b)["interactable"], true) << b;
    q->Advance(2);
    EXPECT_EQ(q->Read().Placed(), next.Placed()) << "no second grid";
}

TEST_F(WordSearchE2E, ADragReleasedWithoutAWordRemovesItsLine) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    const Grid g = q->Read();
    q->Plays();
    // Pressed and released on one cell.
    q->Pointer("down", g.cells.at({0, 0}).path);
    EXPECT_EQ(q->Read().lines, 1);
    q->Pointer("up", g.cells.at({0, 0}).path);
    EXPECT_EQ(q->Read().lines, 0);
    // Drawn over two cells, then released there.
    q->Pointer("down", g.cells.at({0, 0}).path);
    q->Pointer("move", g.cells.at({0, 1}).path);
    Grid drawing = q->Read();
    EXPECT_EQ(drawing.lines, 1);
    EXPECT_TRUE(drawing.controller["dragging"].get<bool>());
    EXPECT_TRUE(q->Node("Game/Lines/Line/End").value("active", false));
    q->Pointer("up", g.cells.at({0, 1}).path);
    // Drawn down a column, then lifted off the grid, over the word list.
    q->Pointer("down", g.cells.at({0, 2}).path);
    q->Pointer("move", g.cells.at({1, 2}).path);
    q->Pointer("up", "Game/Words");
    const Grid after = q->Read();
    EXPECT_EQ(after.lines, 0);
    EXPECT_FALSE(after.controller["dragging"].get<bool>());
    EXPECT_EQ(after.Solved(), 0);
    for (auto& [text, ticked] : after.entries) EXPECT_FALSE(ticked) << text;
    const std::vector<std::string> plays = q->Plays();
    EXPECT_EQ(std::count(plays.begin(), plays.end(), "ws_found"), 0);
}

TEST_F(WordSearchE2E, TheClueSolvesTheFirstUnfoundWordAndASecondOnlySounds) {
    ASSERT_NO_FATAL_FAILURE(Start(3));
    const Grid g = q->Read();
    ASSERT_GE(g.Placed().size(), 3u);
    auto first = g.CellsOf(g.Placed()[0]);
    q->Drag(g, first.front(), first.back());
    q->Plays();
    q->Press("Game/CanvasButtons/Clue");
    const Grid clued = q->Read();
    EXPECT_EQ(clued.Solved(), 2);
    EXPECT_EQ(clued.lines, 2);
    for (size_t e = 0; e < clued.entries.size(); ++e) EXPECT_EQ(clued.entries[e].second, e <= 1);
    EXPECT_EQ(clued.controller["availableClues_"], 0);
    EXPECT_EQ(q->Node("Game/CanvasButtons/Clue/RewardedIcon/Text")["text"], "0");
    std::vector<std::string> plays = q->Plays();
    auto clue = std::find(plays.begin(), plays.end(), "ws_clue");
    EXPECT_NE(clue, plays.end());
    EXPECT_NE(std::find(clue, plays.end(), "ws_found"), plays.end()) << "the word is marked after";

    q->Press("Game/CanvasButtons/Clue");
    EXPECT_EQ(q->Plays(), std::vector<std::string>{"no_clue"});
    const Grid again = q->Read();
    EXPECT_EQ(again.Solved(), 2);
    EXPECT_EQ(again.lines, 2);
    EXPECT_EQ(again.entries, clued.entries);

    // A restart grants the clue again; on the last word left it wins the game at once.
    q->Press("Game/CanvasButtons/RestartButton");
    const Grid fresh = q->Read();
    EXPECT_EQ(q->Node("Game/CanvasButtons/Clue/RewardedIcon/Text")["text"], "1");
    for (size_t k = 0; k + 1 < fresh.Placed().size(); ++k) {
        auto along = fresh.CellsOf(fresh.Placed()[k]);
        q->Drag(fresh, along.front(), along.back());
    }
    EXPECT_FALSE(q->Shown("WinScene"));
    q->Press("Game/CanvasButtons/Clue");
    EXPECT_TRUE(q->Shown("WinScene"));
    EXPECT_EQ(q->Read().Solved(), static_cast<int>(fresh.Placed().size()));
}

TEST_F(WordSearchE2E, ADifficultyChosenInTheSettingsGivesItsSideAndDirections) {
    ASSERT_NO_FATAL_FAILURE(Start(4));
    const Grid start = q->Read();
    ASSERT_EQ(start.Side(), 8);
    const double side8 = start.cells.at({0, 0}).rect[2];
    struct Case {
        const char* button;
        int side;
        double cellSide;  // in the layout's units
        std::set<int> directions;
    };
    // Each a change from the one before, so each closing of the settings sets up a new grid.
    for (const Case& c : {Case{"Difficulty0", 7, 0.68, {0, 2}},
                          Case{"Difficulty2", 9, 0.53, {0, 1, 2, 3, 4, 5, 6, 7}},
                          Case{"Difficulty3", 10, 0.475, {0, 1, 2, 3, 4, 5, 6, 7}},
                          Case{"Difficulty1", 8, 0.59, {0, 2, 4, 6}}}) {
        SCOPED_TRACE(c.side);
        q->ChangeSetting(c.button);
        const Grid g = q->Read();
        EXPECT_EQ(g.Side(), c.side);
        EXPECT_EQ(g.controller["difficulty_"], c.side);
        EXPECT_EQ(q->Prefs()["WordSearch_Difficulty"], c.side);
        ExpectConsistent(g);
        EXPECT_GE(g.Placed().size(), 1u);
        for (const json& placed : g.Placed())
            EXPECT_TRUE(c.directions.count(placed["direction"])) << placed.dump();
        // Square cells of the side for the difficulty, row 0 at the top and column 0 at the left.
        const auto& origin = g.cells.at({0, 0}).rect;
        const double side = origin[2];
        EXPECT_NEAR(side / side8, c.cellSide / 0.59, 1e-3);
        for (auto& [rc, cell] : g.cells) {
            EXPECT_NEAR(cell.rect[0], origin[0] + rc.second * side, 0.5) << cell.path;
            EXPECT_NEAR(cell.rect[1], origin[1] + rc.first * side, 0.5) << cell.path;
            EXPECT_NEAR(cell.rect[2], side, 0.5);
            EXPECT_NEAR(cell.rect[3], side, 0.5);
        }
    }
}

TEST_F(WordSearchE2E, ALanguageChosenInTheSettingsGivesItsWordsAndLetters) {
    ASSERT_NO_FATAL_FAILURE(Start(5));
    const double englishSide = q->Read().cells.at({0, 0}).rect[2];
    struct Case {
        const char* language;
        double cellSide;  // at the starting difficulty, in the layout's units
    };
    for (const Case& c : {Case{"RU", 0.58}, Case{"FR", 0.59}, Case{"DE", 0.59}}) {
        SCOPED_TRACE(c.language);
        const WordList list(c.language);
        ASSERT_FALSE(list.words.empty());
        q->ChangeSetting("FlagsPanel/" + std::string(c.language));
        const Grid g = q->Read();
        EXPECT_EQ(g.controller["currentDictionary_"], c.language);
        EXPECT_EQ(g.Solved(), 0);
        ExpectConsistent(g);
        std::set<std::pair<int, int>> inWords;
        for (const json& placed : g.Placed()) {
            EXPECT_TRUE(list.words.count(placed["word"])) << placed["word"];
            for (auto& rc : g.CellsOf(placed)) inWords.insert(rc);
        }
        for (auto& [rc, cell] : g.cells) {
            const bool onAlphabet = list.alphabet.count(cell.letter) > 0;
            // Fill letters come from the alphabet; a word's letter off it shows without marks.
            EXPECT_TRUE(onAlphabet || inWords.count(rc)) << cell.path << " " << cell.letter;
            EXPECT_EQ(cell.shown, onAlphabet ? cell.letter : WithoutMarks(cell.letter))
                << cell.path;
            if (std::string(c.language) == "RU") {
                const char16_t u = U16(cell.letter)[0];
                EXPECT_TRUE(u >= 0x0400 && u <= 0x04FF) << cell.letter << " is not Cyrillic";
            }
        }
        EXPECT_NEAR(g.cells.at({0, 0}).rect[2] / englishSide, c.cellSide / 0.59, 1e-3);
    }
}

TEST_F(WordSearchE2E, TheSameSeedGivesTheSameGridsAndPicturesTwice) {
    // Two runs of the program with one seed, side by side: the same grid, letter for letter,
    // the same word list order, the same picture, and the same next grid after a restart.
    auto run = [&](const fs::path& dir, const std::string& picture) {
        WordSearch ws(dir, 6);
        EXPECT_TRUE(ws.started());
        ws.Advance(1.5);
        std::vector<std::string> seen;
        for (int game = 0; game < 2; ++game) {
            const Grid g = ws.Read();
            seen.push_back(g.Placed().dump());
            std::string letters;
            for (auto& [rc, cell] : g.cells) letters += cell.letter;
            seen.push_back(letters);
            if (game == 0) {
                ws.Send({{"cmd", "screenshot"}, {"file", picture}});
                ws.Press("Game/CanvasButtons/RestartButton");
                ws.Advance(1.5);
            }
        }
        return seen;
    };
    const fs::path first = scratch.path() / "first", second = scratch.path() / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    const std::vector<std::string> a = run(first, (scratch.path() / "a.png").string());
    const std::vector<std::string> b = run(second, (scratch.path() / "b.png").string());
    EXPECT_EQ(a, b);
    EXPECT_NE(a[0], a[2]) << "a restart draws a new grid";
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string pa = bytes(scratch.path() / "a.png");
    EXPECT_FALSE(pa.empty());
    EXPECT_TRUE(pa == bytes(scratch.path() / "b.png")) << "the pictures differ";
}
