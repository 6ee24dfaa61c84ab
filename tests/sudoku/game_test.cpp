// The Sudoku game through its scene: set-up, selection and keypad, the red digits of Easy, the
// lose display and its correct press, the win sweep, clues and the next-level gate.
#include "platform/color.h"
#include "sudoku_world.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Fills every open cell with its solution digit except the cells listed.
void FillAllBut(SudokuWorld& w, std::initializer_list<int> keep) {
    for (int i = 0; i < 81; ++i) {
        SU_Casilla& c = w.Cell(i / 9, i % 9);
        if (c.locked() || c.IsFilled() || std::find(keep.begin(), keep.end(), i) != keep.end())
            continue;
        c.SetNumber(c.correctNumber_);
    }
}
}  // namespace

TEST(SudokuBoard, CellsAreNamedRowFirstGivensLockedAndTheFourEdgeBoxesTinted) {
    SudokuWorld w;
    w.Enter({1});  // easy line 1: the top row is open
    SceneNode* panel = w.su().gamePanel.get();
    ASSERT_EQ(panel->Children().size(), 81u);
    EXPECT_EQ(panel->ChildAt(0)->name, "Square_0.0");
    EXPECT_EQ(panel->ChildAt(25)->name, "Square_2.7");
    EXPECT_EQ(panel->ChildAt(80)->name, "Square_8.8");
    for (int i = 0; i < 81; ++i) {
        int row = i / 9, col = i % 9;
        SU_Casilla& c = w.Cell(row, col);
        EXPECT_EQ(c.correctNumber_, Solution(row, col));
        EXPECT_EQ(c.locked(), row != 0) << i;
        EXPECT_EQ(c.GetNumber(), row == 0 ? 0 : Solution(row, col)) << i;
        bool tinted = (row / 3 + col / 3) % 2 == 1;
        EXPECT_EQ(w.Background(row, col), tinted ? w.su().evenQuadrantColor : Color::White()) << i;
    }
    // A given shows its digit in the givens' font with an outline and takes no press.
    SU_Casilla& given = w.Cell(4, 4);
    EXPECT_EQ(given.textComponent_->font, given.LockedFont_);
    EXPECT_GT(given.textComponent_->outlineWidth, 0);
    w.TapCell(4, 4);
    EXPECT_FALSE(w.su().squareSelected_);

    // Every game draws a new hue and keeps the saturation and value.
    Hsv first = RgbToHsv(w.su().evenQuadrantColor);
    w.engine->random().ScriptFloats({0.25f});
    w.Restart({});
    Hsv second = RgbToHsv(w.su().evenQuadrantColor);
    EXPECT_NEAR(second.h, 0.25f, 1e-3);
    EXPECT_NEAR(second.s, first.s, 1e-3);
    EXPECT_NEAR(second.v, first.v, 1e-3);
}

TEST(SudokuSelection, RowAndColumnLightUpASecondPressDeselectsAndKeysNeedASelection) {
    SudokuWorld w;
    w.Enter({1});
    w.TapKey(5);  // nothing selected: no sound, no change
    EXPECT_THAT(w.Heard(), IsEmpty());
    w.TapCell(0, 4);
    EXPECT_THAT(w.Heard(), ElementsAre("su_digit"));
    EXPECT_TRUE(w.su().squareSelected_);
    std::vector<int> lit = w.CellsColoured(w.su().selectedRowColColor);
    EXPECT_EQ(lit.size(), 16u);  // the row and the column, not the cell itself
    for (int i : lit) EXPECT_TRUE(i / 9 == 0 || i % 9 == 4) << i;
    EXPECT_TRUE(w.Cell(0, 4).selectorComponent_->node().activeSelf());
    EXPECT_EQ(w.Background(0, 4), w.su().GetBaseColor(4));

    w.TapKey(7);
    w.TapKey(2);  // the selection stays: the second digit replaces the first
    EXPECT_EQ(w.Cell(0, 4).GetNumber(), 2);
    w.TapKey(0);
    EXPECT_EQ(w.Cell(0, 4).GetNumber(), 0);
    w.TapKey(0);  // deleting an empty cell still sounds and grows
    EXPECT_THAT(w.Heard(), ElementsAre("su_digit", "su_digit", "su_erase", "su_erase"));
    EXPECT_EQ(w.Cell(0, 4).animator_->currentState(), "Selector");

    w.TapCell(0, 4);
    EXPECT_FALSE(w.su().squareSelected_);
    EXPECT_TRUE(w.CellsColoured(w.su().selectedRowColColor).empty());
}

TEST(SudokuSelection, AWrongDigitShowsRedAtOnceOnlyOnEasy) {
    struct Case {
        int difficulty;
        bool red;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const Case& c : cases) {
        SudokuWorld w(c.difficulty);
        w.Enter({0});
        int row = c.difficulty == 2 ? 4 : (c.difficulty == 1 ? 0 : 8);
        int col = c.difficulty == 2 ? 4 : (c.difficulty == 1 ? 0 : 7);
        w.TapCell(row, col);
        w.TapKey(Solution(row, col) % 9 + 1);
        SU_Casilla& cell = w.Cell(row, col);
        EXPECT_EQ(cell.textComponent_->color == (Color{1, 0, 0, 1}), c.red) << c.difficulty;
        w.TapKey(Solution(row, col));
        EXPECT_EQ(cell.textComponent_->color, cell.fontColor_);
    }
}

TEST(SudokuOutcome, AWrongFullBoardMarksExactlyTheWrongCellsAndCorrectEmptiesThem) {
    SudokuWorld w(1);
    w.Enter({0});  // intermediate line 0: the top row is open
    FillAllBut(w, {0, 1});
    w.TapCell(0, 0);
    w.TapKey(Solution(0, 0) % 9 + 1);  // wrong
    EXPECT_FALSE(w.Showing(w.su().loseScene));
    w.TapCell(0, 1);
    w.TapKey(Solution(0, 1));  // right, and the board is full
    EXPECT_TRUE(w.Showing(w.su().loseScene));
    EXPECT_FALSE(w.su().squareSelected_);
    w.su().PressCorrectButton();  // before the display has opened the gate: ignored
    EXPECT_EQ(w.Cell(0, 0).GetNumber(), Solution(0, 0) % 9 + 1);

    w.Seconds(0.6);  // the display marks the wrong cells and opens the gate
    EXPECT_THAT(w.CellsColoured(w.su().LoseColor), ElementsAre(0));
    EXPECT_TRUE(w.su().CanPressNextButton);
    w.Tap(*w.su().loseScene->Find("Card/Button"));
    EXPECT_FALSE(w.Showing(w.su().loseScene));
    EXPECT_FALSE(w.su().CanPressNextButton);
    EXPECT_EQ(w.Cell(0, 0).GetNumber(), 0);
    EXPECT_EQ(w.Background(0, 0), w.su().GetBaseColor(0));
    EXPECT_TRUE(w.Cell(0, 0).particles_->playing());
    EXPECT_EQ(w.Cell(0, 1).GetNumber(), Solution(0, 1));  // right digits stay
    EXPECT_THAT(w.CellsColoured(w.su().LoseColor), IsEmpty());
}

TEST(SudokuOutcome, TheWinSweepReachesTheLastCellSixteenStepsAfterTheFirst) {
    SudokuWorld w;
    w.Enter({0});  // two empty cells at the end
    w.TapCell(8, 7);
    w.TapKey(Solution(8, 7));
    w.TapCell(8, 8);
    w.TapKey(Solution(8, 8));
    EXPECT_TRUE(w.Showing(w.su().winScene));
    EXPECT_EQ(w.Background(0, 0), w.su().WinColor);
    EXPECT_NE(w.Background(8, 8), w.su().WinColor);
    // One anti-diagonal a step, a step every 0.03 s: the last cell turns 16 steps later.
    int steps = 0;
    size_t coloured = w.CellsColoured(w.su().WinColor).size();
    double first = w.engine->time();
    while (w.Background(8, 8) != w.su().WinColor && w.engine->time() - first < 2) {
        w.Frame();
        size_t now = w.CellsColoured(w.su().WinColor).size();
        steps += now > coloured;
        coloured = now;
    }
    EXPECT_EQ(steps, 16);
    // Each step counts from when the one before was due: at most a frame late in all.
    EXPECT_GE(w.engine->time() - first, 0.48 - 1e-6);
    EXPECT_LT(w.engine->time() - first, 0.48 + 1.0 / 60 + 1e-6);
    EXPECT_EQ(w.CellsColoured(w.su().WinColor).size(), 81u);
    EXPECT_EQ(w.su().startIndex_, 0);
}

TEST(SudokuOutcome, NextLevelNeedsTheGateAndActsOnceAndARestartDoesNotFade) {
    SudokuWorld w;
    w.Enter({0});
    w.su().PressNextLevelButton();
    EXPECT_FALSE(w.Showing(w.su().FadeInOut));
    w.TapCell(8, 7);
    w.TapKey(Solution(8, 7));
    w.TapCell(8, 8);
    w.TapKey(Solution(8, 8));
    w.Seconds(0.8);
    ASSERT_TRUE(w.su().CanPressNextButton);
    w.engine->random().ScriptInts({1});
    w.su().PressNextLevelButton();
    w.su().PressNextLevelButton();
    EXPECT_TRUE(w.Showing(w.su().FadeInOut));
    EXPECT_EQ(w.su().action_, SU_GameAction::NextLevel);
    w.Seconds(1.0);
    EXPECT_FALSE(w.Showing(w.su().winScene));
    EXPECT_EQ(w.Cell(0, 0).GetNumber(), 0);  // the top-row puzzle

    // A restart sets up a new puzzle at once, without a fade.
    w.Restart({0});
    EXPECT_FALSE(w.Showing(w.su().FadeInOut));
    EXPECT_EQ(w.Cell(8, 8).GetNumber(), 0);
    EXPECT_EQ(w.Cell(0, 0).GetNumber(), Solution(0, 0));
}

TEST(SudokuOutcome, ARestartDuringTheSweepLeavesNoReadOfTheOldCells) {
    SudokuWorld w;
    w.Enter({0});
    w.TapCell(8, 7);
    w.TapKey(Solution(8, 7));
    w.TapCell(8, 8);
    w.TapKey(Solution(8, 8));
    w.Seconds(0.1);
    w.su().PressRestartButton();  // the old cells are gone at once, and the sweep with them
    w.Seconds(1);                 // under ASan a touch of an old cell fails here
    EXPECT_EQ(w.su().startIndex_, 0);
    EXPECT_EQ(w.su().gamePanel->Children().size(), 81u);
}

TEST(SudokuClues, OneClueAGameTheFirstOfTwoEmptyCellsAndNothingOnAFullBoard) {
    SudokuWorld w;
    w.Enter({0});
    EXPECT_EQ(w.ClueCount(), u"1");
    w.Tap(*w.su().Game->Find("CanvasButtons/Clue"));
    EXPECT_EQ(w.Cell(8, 7).GetNumber(), Solution(8, 7));  // never the last empty cell
    EXPECT_EQ(w.Cell(8, 8).GetNumber(), 0);
    EXPECT_THAT(w.Heard(), ElementsAre("su_digit", "su_clue"));
    EXPECT_EQ(w.ClueCount(), u"0");
    EXPECT_TRUE(w.Cell(8, 7).clueParticles_->playing());
    w.Tap(*w.su().Game->Find("CanvasButtons/Clue"));
    EXPECT_THAT(w.Heard(), ElementsAre("no_clue"));
    EXPECT_EQ(w.Cell(8, 8).GetNumber(), 0);

    // The clue that fills the last empty cell ends the game at once.
    w.Restart({0});
    EXPECT_EQ(w.ClueCount(), u"1");
    w.TapCell(8, 8);
    w.TapKey(Solution(8, 8));
    w.su().PressClueButton();
    EXPECT_TRUE(w.Showing(w.su().winScene));

    // A full wrong board under the lose display: a clue draws nothing and changes nothing.
    w.Restart({0});
    w.TapCell(8, 7);
    w.TapKey(1);
    w.TapCell(8, 8);
    w.TapKey(1);
    ASSERT_TRUE(w.Showing(w.su().loseScene));
    w.Heard();
    w.su().PressClueButton();
    EXPECT_EQ(w.ClueCount(), u"1");
    EXPECT_THAT(w.Heard(), IsEmpty());
}
