// The Sudoku settings (difficulty, saving, the relabelled difficulty label), the faults of a
// damaged difficulty or puzzle file, and keyboard play.
#include <fstream>

#include "platform/widgets/button.h"
#include "shell/game_manager.h"
#include "sudoku/su_settings.h"
#include "sudoku_world.h"

using ::testing::HasSubstr;

namespace {
int LinesMentioning(const std::vector<std::string>& lines, const std::string& what) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(what) != std::string::npos;
    return n;
}

SU_Settings& Panel(SudokuWorld& w) {
    return *w.su().Settings->GetComponent<SU_Settings>();
}

// One puzzle line of a fixture file, counting the non-empty lines from 0.
std::string FixtureLine(const std::string& file, int n) {
    std::ifstream in(std::string(QUARTET_TEST_FIXTURES "/sudoku/Sudokus/") + file);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line != "\r" && n-- == 0) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
}  // namespace

TEST(SudokuSettings, ADifficultyPressSavesAndTakesEffectWhenThePanelCloses) {
    SudokuWorld w(0);
    w.Enter({1});  // easy: the top row is open
    w.su().PressSettingsButton();
    w.Seconds(1);
    ASSERT_TRUE(w.Showing(w.su().Settings));
    EXPECT_EQ(w.su().previousDifficulty_, SU_GameDifficulty::Easy);
    EXPECT_TRUE(Panel(w).easyButton->Child("Selector")->activeSelf());

    Panel(w).hardButton->GetComponent<Button>()->Press();
    EXPECT_EQ(w.su().difficulty_, SU_GameDifficulty::Hard);
    EXPECT_EQ(w.engine->prefs().GetInt("Sudoku_Difficulty"), 2);
    EXPECT_FALSE(w.engine->prefs().dirty());  // saved at once
    EXPECT_TRUE(Panel(w).hardButton->Child("Selector")->activeSelf());
    EXPECT_FALSE(Panel(w).easyButton->Child("Selector")->activeSelf());
    EXPECT_EQ(w.Cell(0, 0).GetNumber(), 0);  // the board waits for the panel to close

    w.su().PressCloseSettingsButton();
    w.Seconds(1);
    EXPECT_FALSE(w.Showing(w.su().Settings));
    // Expert's only puzzle has just the centre open.
    EXPECT_EQ(w.Cell(0, 0).GetNumber(), Solution(0, 0));
    EXPECT_EQ(w.Cell(4, 4).GetNumber(), 0);
    EXPECT_EQ(w.su().parts().difficultyLabel->text(), u"Difficulty: Hard");
}

TEST(SudokuSettings, ALanguageAloneRelabelsAtOnceAndStartsNoNewPuzzle) {
    SudokuWorld w(1);
    w.Enter({0});
    w.TapCell(0, 3);
    w.TapKey(Solution(0, 3));
    w.su().PressSettingsButton();
    w.Seconds(1);
    Panel(w).PressLanguageButton(Texts::LanguageCode::ES);
    EXPECT_EQ(w.su().parts().difficultyLabel->text(), u"Dificultad: Media");  // before it closes
    w.su().PressCloseSettingsButton();
    w.Seconds(1);
    EXPECT_EQ(w.Cell(0, 3).GetNumber(), Solution(0, 3));  // the same game goes on
    // The sound buttons save too.
    Panel(w).PressVolumeOff();
    EXPECT_EQ(w.engine->prefs().GetInt("SoundAndMusic"), 0);
    EXPECT_FALSE(w.engine->prefs().dirty());
}

TEST(SudokuFaults, AStoredDifficultyOutsideTheRangePlaysMediumForTheRun) {
    for (int stored : {-1, 3, 99}) {
        SudokuWorld w(stored);
        w.Load("Sudoku");
        w.Frame();
        EXPECT_EQ(w.su().difficulty_, SU_GameDifficulty::Medium) << stored;
        EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), "playing Medium"), 1);
        EXPECT_EQ(w.Cell(0, 0).GetNumber(), 0);  // intermediate's first puzzle
        EXPECT_EQ(w.engine->prefs().GetInt("Sudoku_Difficulty"), stored);  // the file stays
    }
}

TEST(SudokuFaults, AMissingOrUnreadableFilePlaysFromAnotherWithOneLineEach) {
    TempResources r("files");
    r.Write("Sudokus/intermediate.txt", FixtureLine("intermediate.txt", 0) + "\n");
    // The easy file holds only a broken line; expert is missing.
    r.Write("Sudokus/easy.txt", "not a puzzle\n");
    SudokuWorld w(0, r.root);
    w.Load("Sudoku");
    w.Frame();
    const auto& log = w.engine->log().Lines();
    EXPECT_EQ(LinesMentioning(log, "Sudokus/expert is missing"), 1);
    EXPECT_EQ(LinesMentioning(log, "Sudokus/easy holds no puzzle"), 1);
    EXPECT_EQ(LinesMentioning(log, "Sudokus/easy line 1"), 1);
    ASSERT_NE(w.su().GetCasilla(0), nullptr);
    EXPECT_EQ(w.Cell(0, 0).GetNumber(), 0);  // intermediate's puzzle, played on Easy

    TempResources none("none");
    SudokuWorld empty(2, none.root);
    empty.Load("Sudoku");
    empty.Frame();
    EXPECT_EQ(empty.su().GetCasilla(0), nullptr);
    EXPECT_EQ(LinesMentioning(empty.engine->log().Lines(), "no puzzle to play"), 1);
    empty.su().PressClueButton();  // nothing to give, nothing to judge
    empty.su().CheckFinishSudoku();
    EXPECT_FALSE(empty.Showing(empty.su().winScene));
}

TEST(SudokuKeys, ArrowsStartAtTheCentreStepOverGivensAndDigitsAndDeleteEnter) {
    SudokuWorld w(2);
    w.Enter({0});  // only the centre is open
    w.Key("Right");
    EXPECT_TRUE(w.su().squareSelected_);
    EXPECT_EQ(w.su().selectedRow_ * 9 + w.su().selectedCol_, 40);
    w.Key("Left");  // nothing open that way: the selection stays
    EXPECT_EQ(w.su().selectedCol_, 4);
    w.Key(std::to_string(Solution(4, 4)));  // the only open cell: the board is won
    EXPECT_TRUE(w.Showing(w.su().winScene));

    SudokuWorld v(0);
    v.Enter({1});  // the top row is open: from the centre, the nearest open cell is (0, 4)
    v.Key("Down");
    EXPECT_EQ(v.su().selectedRow_ * 9 + v.su().selectedCol_, 4);
    v.Key("Right");
    v.Key("Right");
    EXPECT_EQ(v.su().selectedCol_, 6);
    v.Key("Up");  // the edge stops it
    EXPECT_EQ(v.su().selectedRow_, 0);
    v.Key("Keypad 3");
    EXPECT_EQ(v.Cell(0, 6).GetNumber(), 3);
    for (const char* erase : {"Backspace", "Delete", "0", "Keypad 0"}) {
        v.Key("7");
        EXPECT_EQ(v.Cell(0, 6).GetNumber(), 7);
        v.Key(erase);
        EXPECT_EQ(v.Cell(0, 6).GetNumber(), 0) << erase;
    }
}

TEST(SudokuKeys, EscapeClosesAnOpenPanelFirstThenQuits) {
    SudokuWorld w;
    w.Enter({0});
    w.su().PressSettingsButton();
    w.Seconds(1);
    w.Key("Escape");
    EXPECT_FALSE(w.engine->device().quitRequested());
    w.Seconds(1);
    EXPECT_FALSE(w.Showing(w.su().Settings));
    w.Key("Escape");
    EXPECT_TRUE(w.engine->device().quitRequested());
}
