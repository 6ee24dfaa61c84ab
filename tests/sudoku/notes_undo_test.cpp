// Pencil marks and undo through the Sudoku scene: notes toggled, shown, hidden under a digit and
// cleaned from row, column and box by an entry; undo one step a press back to the start, past a
// clue without taking it back, never under a result display; both kept out of the judging.
#include <string>

#include "sudoku_world.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// The fixtures' solution with every cell open, so any row, column and box can hold notes.
std::string AllOpenLine() {
    std::string givens(81, '.'), solution;
    for (int i = 0; i < 81; ++i) solution += static_cast<char>('0' + Solution(i / 9, i % 9));
    return givens + "," + solution + "\n";
}

struct OpenBoard {
    // A folder for each test: the test programs run side by side.
    TempResources files{std::string("notes_") +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::unique_ptr<SudokuWorld> world;
    explicit OpenBoard(int difficulty = 0) {
        for (const char* f : {"easy", "intermediate", "expert"})
            files.Write(std::string("Sudokus/") + f + ".txt", AllOpenLine());
        world = std::make_unique<SudokuWorld>(difficulty, files.root);
        world->Enter({0});
    }
    SudokuWorld& w() { return *world; }
};

std::vector<int> Notes(SudokuWorld& w, int row, int col) {
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d)
        if (w.Cell(row, col).HasNote(d)) out.push_back(d);
    return out;
}
// The notes the cell draws: its "NoteD" children switched on.
std::vector<int> Shown(SudokuWorld& w, int row, int col) {
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d)
        if (w.Cell(row, col).node().Find("Notes/Note" + std::to_string(d))->activeInHierarchy())
            out.push_back(d);
    return out;
}
void Note(SudokuWorld& w, int row, int col, int digit) {
    if (!w.su().squareSelected_ || w.su().selectedRow_ != row || w.su().selectedCol_ != col)
        w.TapCell(row, col);
    w.Key("Shift+" + std::to_string(digit));
}
SceneNode& Bar(SudokuWorld& w, const std::string& name) {
    return *w.su().Game->Find("CanvasButtons/" + name);
}
// Every cell's digit and notes, to compare whole boards.
std::vector<std::pair<int, int>> Board(SudokuWorld& w) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < 81; ++i)
        out.emplace_back(w.Cell(i / 9, i % 9).number_, w.Cell(i / 9, i % 9).notes_);
    return out;
}
}  // namespace

TEST(SudokuNotes, TheSwitchTurnsDigitsIntoNotesShownSmallAndHiddenUnderADigit) {
    OpenBoard b;
    SudokuWorld& w = b.w();
    w.TapCell(2, 2);
    w.Heard();
    w.Tap(Bar(w, "NotesButton"));
    EXPECT_TRUE(w.su().NotesMode());
    EXPECT_THAT(w.Heard(), ElementsAre("su_notes"));
    EXPECT_TRUE(Bar(w, "NotesButton").Child("OnBadge")->activeSelf());
    w.TapKey(3);
    w.TapKey(5);
    w.TapKey(3);  // a second press takes the note away
    w.TapKey(8);
    EXPECT_THAT(Notes(w, 2, 2), ElementsAre(5, 8));
    EXPECT_THAT(Shown(w, 2, 2), ElementsAre(5, 8));
    EXPECT_EQ(w.Cell(2, 2).number_, 0);
    // A note is smaller than a digit and lighter.
    auto* note = w.Cell(2, 2).node().Find("Notes/Note5")->GetComponent<TextLabel>();
    EXPECT_LT(note->fontSize, w.Cell(2, 2).textComponent_->fontSize * 0.6f);
    EXPECT_GT(note->color.r + note->color.g + note->color.b,
              w.Cell(2, 2).fontColor_.r + w.Cell(2, 2).fontColor_.g + w.Cell(2, 2).fontColor_.b);

    // N turns the switch off: digits enter again, and a digit covers the notes.
    w.Key("N");
    EXPECT_FALSE(w.su().NotesMode());
    EXPECT_FALSE(Bar(w, "NotesButton").Child("OnBadge")->activeSelf());
    w.TapKey(4);
    EXPECT_EQ(w.Cell(2, 2).number_, 4);
    EXPECT_THAT(Shown(w, 2, 2), IsEmpty());
    w.Key("Shift+6");  // no notes under a digit
    EXPECT_THAT(Notes(w, 2, 2), ElementsAre(5, 8));
    w.TapKey(0);  // emptied, the notes come back
    EXPECT_THAT(Shown(w, 2, 2), ElementsAre(5, 8));
    w.TapKey(0);  // delete on an empty cell wipes its notes
    EXPECT_THAT(Notes(w, 2, 2), IsEmpty());

    // Shift with a digit notes it while the switch is off; with nothing selected, nothing.
    w.Key("Shift+7");
    EXPECT_THAT(Notes(w, 2, 2), ElementsAre(7));
    w.TapCell(2, 2);
    w.Key("Shift+1");
    EXPECT_THAT(Notes(w, 2, 2), ElementsAre(7));
}

TEST(SudokuNotes, AnEntryCleansItsRowColumnAndBoxAndItsUndoBringsThemBack) {
    OpenBoard b;
    SudokuWorld& w = b.w();
    const int d = Solution(0, 0);
    struct At {
        int row, col;
        bool cleaned;
    } cells[] = {{0, 7, true}, {6, 0, true}, {2, 1, true}, {4, 4, false}, {3, 3, false}};
    for (const At& c : cells) Note(w, c.row, c.col, d);
    Note(w, 0, 7, d % 9 + 1);  // another digit stays
    w.TapCell(0, 0);
    w.TapKey(d);
    for (const At& c : cells)
        EXPECT_EQ(w.Cell(c.row, c.col).HasNote(d), !c.cleaned) << c.row << "," << c.col;
    EXPECT_THAT(Notes(w, 0, 7), ElementsAre(d % 9 + 1));

    const int depth = w.su().UndoDepth();
    w.Heard();
    w.Key("Ctrl+Z");
    EXPECT_THAT(w.Heard(), ElementsAre("su_undo"));
    EXPECT_EQ(w.su().UndoDepth(), depth - 1);
    EXPECT_EQ(w.Cell(0, 0).number_, 0);
    for (const At& c : cells) EXPECT_TRUE(w.Cell(c.row, c.col).HasNote(d)) << c.row << "," << c.col;
    EXPECT_THAT(Shown(w, 0, 7), ElementsAre(std::min(d, d % 9 + 1), std::max(d, d % 9 + 1)));
}

TEST(SudokuUndo, OneStepAPressBackToTheStartByButtonAndKeys) {
    OpenBoard b;
    SudokuWorld& w = b.w();
    const auto start = Board(w);
    std::vector<decltype(Board(w))> seen{start};
    // Notes, entries (one wrong and red on Easy), a change of digit and a removal.
    auto step = [&](auto&& act) {
        act();
        seen.push_back(Board(w));
    };
    step([&] { Note(w, 1, 1, 4); });
    step([&] { Note(w, 1, 1, 6); });
    step([&] {
        w.TapCell(1, 5);
        w.TapKey(Solution(1, 5) % 9 + 1);
    });
    ASSERT_EQ(w.Cell(1, 5).textComponent_->color, (Color{1, 0, 0, 1}));
    ASSERT_TRUE(w.Cell(1, 5).node().Child("WrongDigit")->activeSelf());
    step([&] { w.TapKey(Solution(1, 5)); });
    step([&] { w.TapKey(0); });
    step([&] {
        w.TapCell(1, 1);
        w.TapKey(4);
    });
    EXPECT_EQ(w.su().UndoDepth(), 6);
    w.TapKey(4);  // the same digit again changes nothing: no step
    w.TapCell(7, 7);
    w.TapKey(0);  // nor does emptying an empty cell
    EXPECT_EQ(w.su().UndoDepth(), 6);

    const std::string presses[] = {"button", "U", "Ctrl+Z", "button", "U", "button"};
    for (int k = 5; k >= 0; --k) {
        const std::string& how = presses[5 - k];
        if (how == "button")
            w.Tap(Bar(w, "UndoButton"));
        else
            w.Key(how);
        EXPECT_EQ(Board(w), seen[static_cast<size_t>(k)]) << "after undo by " << how;
        EXPECT_EQ(w.su().UndoDepth(), k);
        if (k == 3) {
            // The wrong digit came back with its red, and goes again with the next undo.
            EXPECT_EQ(w.Cell(1, 5).textComponent_->color, (Color{1, 0, 0, 1}));
        }
    }
    EXPECT_EQ(w.Cell(1, 5).textComponent_->color, w.Cell(1, 5).fontColor_);
    EXPECT_FALSE(w.Cell(1, 5).node().Child("WrongDigit")->activeSelf());
    w.Heard();
    w.Tap(Bar(w, "UndoButton"));  // nothing left: silent, no change
    EXPECT_THAT(w.Heard(), IsEmpty());
    EXPECT_EQ(Board(w), start);
}

TEST(SudokuUndo, AClueIsSpentButTheStepsBeforeItCanBeUndone) {
    SudokuWorld w;
    w.Enter({1});  // easy line 1: the top row is open
    Note(w, 0, 2, 5);
    w.TapCell(0, 0);
    w.TapKey(Solution(0, 0) % 9 + 1);  // wrong
    Note(w, 0, 4, 3);
    Note(w, 0, 4, Solution(0, 4));
    EXPECT_EQ(w.su().UndoDepth(), 4);
    // Of the eight empty cells, (0, 1) to (0, 8), the clue draws the fourth: the noted (0, 4).
    w.TapCell(0, 8);
    w.engine->random().ScriptInts({3});
    w.su().PressClueButton();
    ASSERT_EQ(w.Cell(0, 4).number_, Solution(0, 4));
    EXPECT_THAT(Notes(w, 0, 4), IsEmpty());  // the clue's cell loses its notes
    EXPECT_EQ(w.su().UndoDepth(), 2);        // the steps on that cell went with them

    w.su().PressUndoButton();
    w.su().PressUndoButton();
    EXPECT_EQ(w.Cell(0, 0).number_, 0);
    EXPECT_THAT(Notes(w, 0, 2), IsEmpty());
    EXPECT_EQ(w.Cell(0, 4).number_, Solution(0, 4));  // never taken back
    EXPECT_EQ(w.su().UndoDepth(), 0);
    EXPECT_EQ(w.ClueCount(), u"0");
}

TEST(SudokuUndo, NothingIsUndoneUnderAResultDisplayAndANewGameStartsClean) {
    SudokuWorld w;
    w.Enter({0});  // two empty cells at the end
    Note(w, 8, 8, 2);
    w.TapCell(8, 7);
    w.TapKey(1);  // wrong
    w.TapCell(8, 8);
    w.TapKey(1);  // the board is full: lost
    ASSERT_TRUE(w.Showing(w.su().loseScene));
    w.Heard();
    w.su().PressUndoButton();
    w.Key("U");
    EXPECT_THAT(w.Heard(), IsEmpty());
    EXPECT_EQ(w.Cell(8, 8).number_, 1);
    EXPECT_EQ(w.su().UndoDepth(), 3);

    w.Restart({0});
    EXPECT_EQ(w.su().UndoDepth(), 0);
    EXPECT_THAT(Notes(w, 8, 8), IsEmpty());
}

TEST(SudokuNotes, NotesNeverCountAsDigits) {
    // A board whose only empty cell holds every note is not full, so not judged; the clue
    // still counts that cell as empty and fills it.
    SudokuWorld w;
    w.Enter({0});
    w.TapCell(8, 7);
    w.TapKey(Solution(8, 7));
    for (int d = 1; d <= 9; ++d) Note(w, 8, 8, d);
    EXPECT_FALSE(w.su().IsSudokuFilled());
    EXPECT_FALSE(w.Showing(w.su().winScene));
    EXPECT_FALSE(w.Showing(w.su().loseScene));
    w.su().PressClueButton();
    EXPECT_EQ(w.Cell(8, 8).number_, Solution(8, 8));
    EXPECT_TRUE(w.Showing(w.su().winScene));
}
