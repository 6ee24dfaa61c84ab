// Reading puzzle files: line ends and blank lines, givens and solution fields, lines that cannot
// be read (skipped with one log line each), and the three shipped files.
#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/resource_store.h"
#include "platform/unicode.h"
#include "sudoku/su_sudoku.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// A solved grid and the same grid's givens with every third square open.
const std::u16string kSolution =
    u"534678912672195348198342567859761423426853791713924856961537284287419635345286179";
std::u16string Givens() {
    std::u16string g = kSolution;
    for (size_t i = 0; i < g.size(); i += 3) g[i] = u'.';
    return g;
}
// The grid with digit 5 and `digit` swapped: still a Sudoku, its first square `digit`.
std::u16string Relabel(std::u16string grid, char16_t digit) {
    for (char16_t& c : grid) c = c == u'5' ? digit : c == digit ? u'5' : c;
    return grid;
}
// A line whose first solution digit is `digit`, so puzzles can be told apart after loading.
std::u16string Line(char16_t digit) {
    return Relabel(Givens(), digit) + u"," + Relabel(kSolution, digit);
}

std::vector<Sudoku> Load(std::u16string_view text, Log* log = nullptr) {
    std::vector<Sudoku> list;
    Sudoku::LoadSudokuListFromFile(text, list, log, "Sudokus/easy");
    return list;
}
std::vector<int> FirstNumbers(const std::vector<Sudoku>& list) {
    std::vector<int> out;
    for (const Sudoku& s : list) out.push_back(s.squares_[0].number_);
    return out;
}
std::u16string Repeat(std::u16string_view piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}
// The solution with two squares' digits exchanged (the givens left as they are).
std::u16string Swapped(size_t a, size_t b) {
    std::u16string s = kSolution;
    std::swap(s[a], s[b]);
    return s;
}
// Each row the one above moved one square along: rows and columns hold 1 to 9, boxes do not.
std::u16string Shifted() {
    std::u16string s;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) s += static_cast<char16_t>(u'1' + (r + c) % 9);
    return s;
}
std::u16string Zeroed(size_t i) {
    std::u16string s = kSolution;
    s[i] = u'0';
    return s;
}
}  // namespace

TEST(SudokuList, NewPuzzleIsAllZero) {
    Sudoku s;
    for (const Square& sq : s.squares_) {
        EXPECT_EQ(sq.number_, 0);
        EXPECT_FALSE(sq.locked_);
    }
}

TEST(SudokuList, SquaresComeFromBothFieldsInRowMajorOrder) {
    std::vector<Sudoku> list = Load(Givens() + u"," + kSolution);
    ASSERT_EQ(list.size(), 1u);
    for (size_t i = 0; i < 81; ++i) {
        EXPECT_EQ(list[0].squares_[i].number_, kSolution[i] - u'0') << i;
        EXPECT_EQ(list[0].squares_[i].locked_, i % 3 != 0) << i;
    }
}

TEST(SudokuList, OnePuzzlePerNonEmptyLineWhateverTheLineEnds) {
    const std::u16string a = Line(u'1'), b = Line(u'2'), c = Line(u'3');
    const std::u16string texts[] = {
        a + u"\n" + b + u"\n" + c + u"\n",
        a + u"\r\n" + b + u"\r\n" + c,
        a + u"\r" + b + u"\r" + c + u"\r",
        u"\n\n" + a + u"\n\r\n\r" + b + u"\n\n\n" + c + u"\r\n\r\n",
    };
    for (const std::u16string& text : texts) {
        Log log;
        EXPECT_THAT(FirstNumbers(Load(text, &log)), ElementsAre(1, 2, 3));
        EXPECT_THAT(log.Lines(), IsEmpty());
    }
}

TEST(SudokuList, OpenSquaresAreExactlyTheDots) {
    struct Case {
        std::u16string givens;
        int locked;
    };
    const Case cases[] = {
        {std::u16string(81, u'.'), 0},  {kSolution, 81},
        {std::u16string(81, u'0'), 81},  // any character but '.' marks a given
        {std::u16string(81, u' '), 81}, {std::u16string(40, u'.') + std::u16string(41, u'x'), 41},
    };
    for (const Case& c : cases) {
        std::vector<Sudoku> list = Load(c.givens + u"," + kSolution);
        ASSERT_EQ(list.size(), 1u);
        int locked = 0;
        for (const Square& sq : list[0].squares_) locked += sq.locked_;
        EXPECT_EQ(locked, c.locked) << U8(c.givens);
    }
}

TEST(SudokuList, OnlyTwoFieldsAndTheirFirst81CharactersAreRead) {
    const std::u16string lines[] = {
        Givens() + u"," + kSolution + u",third field", Givens() + u"," + kSolution + u",,",
        Givens() + u"...." + u"," + kSolution + u"xyz",  // longer fields: the tail is not read
        Givens() + u"," + kSolution + u"  ",             // nothing is trimmed, nor needs to be
    };
    for (const std::u16string& line : lines) {
        Log log;
        std::vector<Sudoku> list = Load(line, &log);
        ASSERT_EQ(list.size(), 1u) << U8(line);
        EXPECT_EQ(list[0].squares_[80].number_, 9);
        EXPECT_TRUE(list[0].squares_[80].locked_);
        EXPECT_THAT(log.Lines(), IsEmpty());
    }
}

TEST(SudokuList, LinesThatCannotBeReadAreSkippedWithOneLogLineEach) {
    std::u16string badDigit = kSolution;
    badDigit[80] = u'x';
    std::u16string wideDigit = kSolution;
    wideDigit[16] = u'\uFF17';  // a fullwidth 7 is no digit of the file format
    struct Case {
        std::u16string line;
        std::string reason;
    };
    const Case cases[] = {
        {Givens() + kSolution, "fewer than two fields"},
        {u"   ", "fewer than two fields"},
        {Givens().substr(1) + u"," + kSolution, "givens shorter than 81 characters"},
        {u"," + kSolution, "givens shorter than 81 characters"},
        {Givens() + u"," + kSolution.substr(1), "solution shorter than 81 characters"},
        {Givens() + u",", "solution shorter than 81 characters"},
        {Givens() + u"," + kSolution.substr(0, 40) + u"," + kSolution.substr(40),
         "solution shorter than 81 characters"},
        {Givens() + u"," + badDigit, "solution character 81 is not a digit"},
        {Givens() + u"," + wideDigit, "solution character 17 is not a digit"},
        {Givens() + u", " + kSolution, "solution character 1 is not a digit"},
        // Lines that read, but could be dealt and never won.
        {std::u16string(81, u'.') + u"," + Repeat(u"123456789", 9),
         "the solution is no Sudoku (column 1 does not hold 1 to 9)"},
        {Givens() + u"," + Swapped(0, 1),
         "the solution is no Sudoku (column 1 does not hold 1 to 9)"},
        {Relabel(Givens(), u'1') + u"," + kSolution, "given 8 disagrees with the solution"},
        {std::u16string(81, u'.') + u"," + Swapped(0, 1),
         "the solution is no Sudoku (column 1 does not hold 1 to 9)"},
        {std::u16string(81, u'.') + u"," + Swapped(0, 9 * 3),
         "the solution is no Sudoku (row 1 does not hold 1 to 9)"},
        {std::u16string(81, u'.') + u"," + Shifted(),
         "the solution is no Sudoku (box 1 does not hold 1 to 9)"},
        {std::u16string(81, u'.') + u"," + Zeroed(40),
         "the solution is no Sudoku (row 5 does not hold 1 to 9)"},
    };
    for (const Case& c : cases) {
        // The fault sits on the third line of the file (a blank line counts), between good ones.
        Log log;
        std::vector<Sudoku> list =
            Load(Line(u'1') + u"\r\n\r\n" + c.line + u"\n" + Line(u'2'), &log);
        EXPECT_THAT(FirstNumbers(list), ElementsAre(1, 2)) << U8(c.line);
        EXPECT_THAT(log.Lines(), ElementsAre("Sudokus/easy line 3: skipped, " + c.reason));
    }
}

TEST(SudokuList, NothingUsableLeavesTheListAsItWas) {
    const std::u16string texts[] = {u"", u"\n\r\n\r", u"junk\n" + Givens() + u",\n"};
    for (const std::u16string& text : texts) {
        std::vector<Sudoku> list(1);
        list[0].squares_[5].number_ = 7;
        Sudoku::LoadSudokuListFromFile(text, list);  // no log given: nothing to tell, no crash
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].squares_[5].number_, 7);
    }
}

TEST(SudokuList, LoadingAppendsToTheList) {
    std::vector<Sudoku> list;
    Sudoku::LoadSudokuListFromFile(Line(u'1'), list);
    Sudoku::LoadSudokuListFromFile(Line(u'2') + u"\n" + Line(u'3'), list);
    EXPECT_THAT(FirstNumbers(list), ElementsAre(1, 2, 3));
}

TEST(SudokuList, ShippedFilesLoadEveryLine) {
    Log log;
    ResourceStore store(QUARTET_TEST_RESOURCES, log);
    for (const char* name : {"Sudokus/easy", "Sudokus/intermediate", "Sudokus/expert"}) {
        auto text = store.LoadText(name);
        ASSERT_TRUE(text) << name;
        std::vector<Sudoku> list;
        Sudoku::LoadSudokuListFromFile(*text, list, &log, name);
        // A thousand a file, so a player rarely meets a puzzle twice.
        EXPECT_GE(list.size(), 1000u) << name;
        for (const Sudoku& s : list)
            for (const Square& sq : s.squares_) ASSERT_TRUE(sq.number_ >= 1 && sq.number_ <= 9);
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}
