// The check of puzzle files: each fault it must catch, named with its file and line, and the
// folder check with its summary.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "test_grids.h"
#include "tools/sudoku_gen/checker.h"
#include "tools/sudoku_gen/generator.h"

using namespace sudoku_tools;
using ::testing::HasSubstr;

namespace {
// The shared grids as strings, to join into a puzzle file's lines.
const std::string kSolvedText(sudoku_test::kSolved);
const std::string kSinglesOnlyText(sudoku_test::kSinglesOnly);

std::string Generated(Grade grade, uint64_t seed) {
    const Puzzle p = Generator(seed).Generate(grade);
    return FormatLine(p.givens, p.solution);
}
}  // namespace

TEST(SudokuChecker, GoodLinesPass) {
    std::ostringstream faults;
    PuzzleChecker checker(faults);
    const FileReport r =
        checker.CheckText("easy.txt", kSinglesOnlyText + "," + kSolvedText + "\n", Grade::Easy);
    EXPECT_EQ(r.faults, 0);
    EXPECT_EQ(r.puzzles, 1);
    EXPECT_EQ(r.minGivens, 30);
    EXPECT_EQ(faults.str(), "");
}

TEST(SudokuChecker, EachFaultIsNamedWithItsLine) {
    const std::string good = kSinglesOnlyText + "," + kSolvedText;
    std::string swapped = kSolvedText;
    std::swap(swapped[0], swapped[1]);  // rows still hold 1-9 once, columns no longer
    std::string disagrees = kSinglesOnlyText;
    disagrees[0] = '4';
    std::string rectangle = kSolvedText;  // 6 7 / 7 6 at rows 0 and 3, columns 3 and 4 can swap
    for (int c : {3, 4, 30, 31}) rectangle[c] = '.';
    const std::string beyond =
        "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    const std::string beyondSolution =
        "812753649943682175675491283154237896369845721287169534521974368438526917796318452";
    struct Case {
        std::string line;
        std::string fault;
    };
    const Case cases[] = {
        {"", "empty line"},
        {good + "\r", "a CR before the line feed"},
        {good + "\t", "a character other than printable ASCII"},
        {kSinglesOnlyText + kSolvedText, "not two fields"},
        {good + ",", "not two fields"},
        {kSinglesOnlyText.substr(1) + "," + kSolvedText, "givens are not 81 characters"},
        {"0" + kSinglesOnlyText.substr(1) + "," + kSolvedText, "givens are not 81 characters"},
        {kSinglesOnlyText + "," + kSolvedText + "1", "solution is not 81 digits"},
        {kSinglesOnlyText + "," + std::string(81, '1'), "solution is not a valid Sudoku"},
        {kSinglesOnlyText + "," + swapped, "solution is not a valid Sudoku"},
        {disagrees + "," + kSolvedText, "given at row 1 column 1 disagrees with the solution"},
        {rectangle + "," + kSolvedText, "more than one solution"},
        {beyond + "," + beyondSolution, "grades as unsolved, not easy"},
        {Generated(Grade::Intermediate, 3), "grades as intermediate, not easy"},
    };
    for (const Case& c : cases) {
        std::ostringstream faults;
        PuzzleChecker checker(faults);
        const FileReport r =
            checker.CheckText("easy.txt", good + "\n" + c.line + "\n", Grade::Easy);
        EXPECT_EQ(r.faults, 1) << c.line;
        EXPECT_EQ(r.puzzles, 1) << c.line;
        EXPECT_THAT(faults.str(), HasSubstr("easy.txt line 2: " + c.fault)) << c.line;
    }
}

TEST(SudokuChecker, FileFaults) {
    const std::string good = kSinglesOnlyText + "," + kSolvedText;
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"", "easy.txt: empty file"},
        {good, "easy.txt: no line feed after the last line"},
        {good + "\n\n", "easy.txt line 2: empty line"},
    };
    for (const Case& c : cases) {
        std::ostringstream faults;
        PuzzleChecker checker(faults);
        EXPECT_EQ(checker.CheckText("easy.txt", c.text, Grade::Easy).faults, 1);
        EXPECT_THAT(faults.str(), HasSubstr(c.fault));
    }
}

TEST(SudokuChecker, APuzzleTwiceIsAFaultAcrossFiles) {
    std::ostringstream faults;
    PuzzleChecker checker(faults);
    const std::string line = Generated(Grade::Expert, 9) + "\n";
    EXPECT_EQ(checker.CheckText("expert.txt", line, Grade::Expert).faults, 0);
    EXPECT_EQ(checker.CheckText("other.txt", line + line, Grade::Expert).faults, 2);
    EXPECT_THAT(faults.str(), HasSubstr("other.txt line 1: the same puzzle as expert.txt line 1"));
    EXPECT_THAT(faults.str(), HasSubstr("other.txt line 2: the same puzzle as expert.txt line 1"));
}

TEST(SudokuChecker, FolderCheck) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("sudoku_checker_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, Grade grade, int count, uint64_t seed) {
        Generator g(seed);
        std::ofstream out(dir / name, std::ios::binary);
        for (int i = 0; i < count; ++i) {
            const Puzzle p = g.Generate(grade);
            out << FormatLine(p.givens, p.solution) << '\n';
        }
    };
    write("easy.txt", Grade::Easy, 3, 1);
    write("intermediate.txt", Grade::Intermediate, 3, 2);
    write("expert.txt", Grade::Expert, 3, 3);
    std::ostringstream out;
    EXPECT_EQ(CheckPuzzleFolder(dir, out, 3), 0) << out.str();
    EXPECT_THAT(out.str(), HasSubstr("all 9 puzzles pass"));

    std::ostringstream tooFew;
    EXPECT_EQ(CheckPuzzleFolder(dir, tooFew, 4), 3);
    EXPECT_THAT(tooFew.str(), HasSubstr("expert.txt: 3 puzzles, at least 4 wanted"));

    std::filesystem::remove(dir / "expert.txt");
    std::ostringstream missing;
    EXPECT_EQ(CheckPuzzleFolder(dir, missing, 3), 1);
    EXPECT_THAT(missing.str(), HasSubstr("expert.txt: cannot be read"));
    std::filesystem::remove_all(dir);
}
