// Faults of the Sudoku displays, each reproduced: a result display or an open gate and a sweep
// left over a new board, result cards hiding restart and showing keys at their sides, box tints
// that swallow the highlight, the frame or the wrong-cell colour, and wrong marks in colour only.
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/color.h"
#include "sudoku/su_settings.h"
#include "sudoku_world.h"

using ::testing::IsEmpty;

namespace {
void ChangeDifficulty(SudokuWorld& w, int difficulty) {
    w.su().PressSettingsButton();
    w.Seconds(1);
    auto* panel = w.su().Settings->GetComponent<SU_Settings>();
    panel->PressDifficulty(static_cast<SU_GameDifficulty>(difficulty));
    w.su().PressCloseSettingsButton();
    w.Seconds(1);
}

// Easy line 0 has two empty cells at the end; fills them, rightly or not.
void Finish(SudokuWorld& w, bool right) {
    w.TapCell(8, 7);
    w.TapKey(right ? Solution(8, 7) : 1);
    w.TapCell(8, 8);
    w.TapKey(right ? Solution(8, 8) : 1);
}

struct Lab {
    double l, a, b;
};
Lab ToLab(Color c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
double DeltaE(Color p, Color q) {
    Lab a = ToLab(p), b = ToLab(q);
    return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}
double DeltaL(Color p, Color q) {
    return std::abs(ToLab(p).l - ToLab(q).l);
}
double RelativeLuminance(Color c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double ContrastRatio(Color p, Color q) {
    double a = RelativeLuminance(p), b = RelativeLuminance(q);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The solid colours of the selection frame's picture (its faint white gloss left out).
std::vector<Color> FrameColours() {
    std::ifstream in(QUARTET_TEST_RESOURCES "/Sudoku/cell_selector.svg");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Color> out;
    std::string svg = text.str();
    std::regex hex("stroke=\"#([0-9A-Fa-f]{6})\"");
    for (std::sregex_iterator it(svg.begin(), svg.end(), hex), end; it != end; ++it) {
        uint32_t rgb = static_cast<uint32_t>(std::stoul((*it)[1].str(), nullptr, 16));
        if (rgb != 0xFFFFFF) out.push_back(Color::Rgb(rgb));
    }
    return out;
}
}  // namespace

TEST(SudokuDisplayFaults, ADifficultyChangeAfterALossLeavesNoLoseDisplay) {
    SudokuWorld w;
    w.Enter({0});
    Finish(w, false);
    w.Seconds(0.6);  // marked, and the gate of its correct button open
    ASSERT_TRUE(w.Showing(w.su().loseScene));
    ChangeDifficulty(w, 1);
    EXPECT_FALSE(w.Showing(w.su().loseScene));
    EXPECT_FALSE(w.su().CanPressNextButton);
    EXPECT_THAT(w.CellsColoured(w.su().LoseColor), IsEmpty());
    // Return would have pressed the stale correct button and burst every empty cell.
    w.Key("Return");
    for (int i = 0; i < 81; ++i) EXPECT_FALSE(w.Cell(i / 9, i % 9).particles_->playing()) << i;
}

TEST(SudokuDisplayFaults, ADifficultyChangeAfterAWinClosesTheGateAndStopsTheSweep) {
    SudokuWorld w;
    w.Enter({0});
    Finish(w, true);
    w.Seconds(0.1);  // the sweep is half-way
    w.engine->random().ScriptInts({0});
    ChangeDifficulty(w, 1);
    ASSERT_FALSE(w.Showing(w.su().winScene));
    EXPECT_FALSE(w.su().CanPressNextButton);
    EXPECT_EQ(w.su().startIndex_, 0);
    w.Seconds(1);
    EXPECT_THAT(w.CellsColoured(w.su().WinColor), IsEmpty());
    // The next-level press is not taken until a new win opens the gate.
    w.su().PressNextLevelButton();
    EXPECT_FALSE(w.Showing(w.su().FadeInOut));
}

TEST(SudokuDisplayFaults, ResultCardsCoverTheKeypadWhollyAndRestartFromTheCard) {
    for (bool win : {false, true}) {
        SCOPED_TRACE(win ? "win" : "lose");
        SudokuWorld w;
        w.Enter({0});
        Finish(w, win);
        const Ref<SceneNode>& display = win ? w.su().winScene : w.su().loseScene;
        ASSERT_TRUE(w.Showing(display));
        w.Seconds(0.5);  // the card has popped in to its full size
        Rect card = display->Find("Card")->ScreenRect();
        for (const char* covered : {"Keypad", "CanvasButtons/RestartButton", "CanvasButtons/Clue",
                                    "CanvasButtons/NotesButton", "CanvasButtons/UndoButton"}) {
            Rect r = w.su().Game->Find(covered)->ScreenRect();
            EXPECT_TRUE(r.x >= card.x && r.x + r.w <= card.x + card.w && r.y >= card.y &&
                        r.y + r.h <= card.y + card.h)
                << covered << " shows beside the card";
        }
        w.engine->random().ScriptInts({1});
        w.Tap(*display->Find("Card/RestartButton"));
        EXPECT_FALSE(w.Showing(display));
        EXPECT_EQ(w.Cell(0, 0).GetNumber(), 0);  // easy line 1, a new puzzle
        EXPECT_EQ(w.Cell(8, 8).GetNumber(), Solution(8, 8));
        EXPECT_FALSE(w.su().CanPressNextButton);
        w.Seconds(1);
        EXPECT_THAT(w.CellsColoured(w.su().WinColor), IsEmpty());
    }
}

TEST(SudokuDisplayFaults, TheCorrectButtonKeepsItsCaptionOnOneLine) {
    // The longest caption ("Hapus angka yang salah") wrapped onto two lines; it shrinks instead.
    SudokuWorld w;
    w.Enter({0});
    for (const Ref<SceneNode>& display : {w.su().loseScene, w.su().winScene}) {
        auto* label = display->Find("Card/Button/Text")->GetComponent<TextLabel>();
        EXPECT_FALSE(label->wrap);
        EXPECT_TRUE(label->autoSize);
    }
}

TEST(SudokuDisplayFaults, EveryTintTheDrawCanGiveKeepsTheHighlightFrameAndWrongRedApart) {
    SudokuWorld w;
    w.Enter({0});
    SU_GameManager& c = w.su();
    const std::vector<Color> frame = FrameColours();
    ASSERT_FALSE(frame.empty());
    // Digits stay readable on every background a cell can take (4.5:1, as for body text).
    const Color ink = w.Cell(0, 0).fontColor_;
    double worstHighlight = 1e9, worstLose = 1e9, worstFrame = 1e9, worstWhite = 1e9;
    for (int k = 0; k <= 720; ++k) {
        w.engine->random().ScriptFloats({static_cast<float>(k) / 720});
        c.RandomizeEvenQuadrantColor();
        const Color tint = c.evenQuadrantColor;
        // Lightness apart too, so the difference survives any colour blindness.
        worstHighlight = std::min(
            worstHighlight,
            std::min(DeltaE(tint, c.selectedRowColColor), 2 * DeltaL(tint, c.selectedRowColColor)));
        worstLose =
            std::min(worstLose, std::min(DeltaE(tint, c.LoseColor), 2 * DeltaL(tint, c.LoseColor)));
        for (Color f : frame) worstFrame = std::min(worstFrame, DeltaE(tint, f));
        worstWhite = std::min(worstWhite, DeltaE(tint, Color::White()));
        EXPECT_GE(ContrastRatio(ink, tint), 4.5) << "hue " << k / 720.0;
    }
    EXPECT_GE(worstHighlight, 20);
    EXPECT_GE(worstLose, 20);
    EXPECT_GE(worstFrame, 20);
    EXPECT_GE(worstWhite, 8) << "the tinted boxes no longer stand out from the white ones";
    EXPECT_GE(ContrastRatio(ink, c.selectedRowColColor), 4.5);
    EXPECT_GE(ContrastRatio(ink, c.LoseColor), 4.5);
}

TEST(SudokuDisplayFaults, WrongDigitsAndWrongCellsCarryAShapeNotOnlyAColour) {
    SudokuWorld w;  // Easy: a wrong digit is marked at once
    w.Enter({0});
    SU_Casilla& cell = w.Cell(8, 7);
    w.TapCell(8, 7);
    w.TapKey(1);
    EXPECT_TRUE(cell.node().Child("WrongDigit")->activeSelf());
    w.TapKey(Solution(8, 7));
    EXPECT_FALSE(cell.node().Child("WrongDigit")->activeSelf());
    w.TapKey(1);
    w.TapCell(8, 8);
    w.TapKey(Solution(8, 8));  // full, one wrong: lost
    EXPECT_FALSE(cell.node().Child("WrongCell")->activeSelf());
    w.Seconds(0.6);
    EXPECT_TRUE(cell.node().Child("WrongCell")->activeSelf());
    EXPECT_FALSE(w.Cell(8, 8).node().Child("WrongCell")->activeSelf());
    w.su().PressCorrectButton();
    EXPECT_FALSE(cell.node().Child("WrongCell")->activeSelf());
    EXPECT_FALSE(cell.node().Child("WrongDigit")->activeSelf());
}
