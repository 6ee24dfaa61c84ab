// Positions on a Word Search grid: a cell of the generator's grid, a square, a place where a
// word fits and a placed word.
#pragma once

#include "wordsearch/ws_directions.h"
#include "wordsearch/ws_word.h"

// One cell of the generator's grid.
class LogicalLetter {
  public:
    LogicalLetter() = default;
    LogicalLetter(char16_t letter, int row, int col)
        : letter_(letter), row_(row), col_(col), gotLetter(true) {}
    LogicalLetter(int row, int col) : row_(row), col_(col) {}

    void SetLetter(char16_t letter) {
        letter_ = letter;
        gotLetter = true;
    }
    char16_t GetLetter() const { return letter_; }

    char16_t letter_ = 0;
    int row_ = 0;
    int col_ = 0;
    bool gotLetter = false;
};

struct WS_Square {
    WS_Square() = default;
    WS_Square(int row, int col) : row_(row), col_(col) {}
    int row_ = 0;
    int col_ = 0;
    bool operator==(const WS_Square&) const = default;
};

// One place where a word fits, with the number of its letters that land on the same letter.
struct WordPossibility {
    int row = 0;
    int col = 0;
    Directions dir = Directions::RIGHT;
    int crossLetters = 0;
    bool operator==(const WordPossibility&) const = default;
};

// One placed word: its first letter's square and the direction it reads in.
struct wordAndPosition {
    WS_Dictionaries::Word word_;
    WS_Square startSquare_;
    Directions direction_ = Directions::RIGHT;
    bool operator==(const wordAndPosition&) const = default;
};
