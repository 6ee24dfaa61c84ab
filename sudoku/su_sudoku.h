// One Sudoku puzzle as the game keeps it (each square's solution digit and whether it is a
// given), the difficulty enumeration, and the reader of the shipped puzzle files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class Log;

enum class SU_GameDifficulty : int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

struct Square {
    int number_ = 0;       // the solution digit
    bool locked_ = false;  // a given: shown from the start, not editable
};

class Sudoku {
  public:
    // Row-major: index = row * 9 + column, row 0 at the top.
    std::array<Square, 81> squares_{};

    // Appends one puzzle per line of a puzzle file: lines end at any CR or LF, empty lines are
    // dropped; a line is "givens,solution[,anything]" where the first 81 characters of the givens
    // mark open squares with '.' and the first 81 of the solution are its digits. A line that
    // cannot be read (fewer than two fields, a field under 81 characters, a solution character
    // that is not a digit, a solution whose rows, columns or boxes do not each hold 1 to 9, a
    // given digit other than the solution's) is left out, with one line in `log` naming
    // `resourceName` and the line's number as an editor counts it (CR LF is one line end).
    static void LoadSudokuListFromFile(std::u16string_view file, std::vector<Sudoku>& sudokuList,
                                       Log* log = nullptr, std::string_view resourceName = {});
};
