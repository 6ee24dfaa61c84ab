// The letter grid of one Word Search game: up to `maximumWords` words of one subject written
// along straight lines in the allowed directions, crossing where they share a letter, the
// other cells filled with random letters of the list's alphabet. Built whole by the
// constructor and only read afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "wordsearch/ws_dictionary.h"
#include "wordsearch/ws_grid_places.h"

class Random;
class WS_LetterMasks;

// A square of cells indexed [row][col]. Grids of up to 11 by 11 keep their cells inline, so
// making one costs no allocation.
class WS_Panel {
  public:
    WS_Panel() = default;
    explicit WS_Panel(int side)
        : side_(side), large_(side > kInlineSide ? static_cast<size_t>(side) * side : 0) {}

    int size() const { return side_; }
    LogicalLetter* operator[](int row) { return Cells() + static_cast<ptrdiff_t>(row) * side_; }
    const LogicalLetter* operator[](int row) const {
        return Cells() + static_cast<ptrdiff_t>(row) * side_;
    }

  private:
    static constexpr int kInlineSide = 11;
    LogicalLetter* Cells() { return side_ > kInlineSide ? large_.data() : small_.data(); }
    const LogicalLetter* Cells() const {
        return side_ > kInlineSide ? large_.data() : small_.data();
    }
    int side_ = 0;
    std::array<LogicalLetter, kInlineSide * kInlineSide> small_;
    std::vector<LogicalLetter> large_;
};

class WS_WordSearchGenerator {
  public:
    using Word = WS_Dictionaries::Word;

    // `wordList` is shuffled in place with `shuffleRandom` (the game passes
    // ThreadSafeRandom::ThisThreadsRandom()); the place of each word and the fill letters are
    // drawn from `drawRandom` (the engine's). `maximumWords` 0 or less places every word that
    // fits. The dictionary and both sources must outlive any later call of TryInsertWord or
    // FillPanel.
    WS_WordSearchGenerator(std::vector<Word>& wordList, WS_GameDifficulty difficulty,
                           WordDirections directions, int maximumWords,
                           const WS_Dictionaries::Dictionary& dictionary, Random& shuffleRandom,
                           Random& drawRandom);

    std::vector<wordAndPosition> wordList_;  // placed words, in the order they were placed
    std::vector<Word> allWordList_;          // the candidates, shuffled
    WS_GameDifficulty difficulty_;
    int GRID_SIZE;
    WS_Panel panel_;

    // The words shorter than the difficulty's grid side, in their order.
    static std::vector<Word> RemoveWordsByLength(const std::vector<Word>& words,
                                                 WS_GameDifficulty difficulty);
    // One step from `start` in `d` (a value outside the eight stays put). One step past the
    // edge is allowed; beyond that it throws std::out_of_range("OUT OF BOUNDS").
    static WS_Square ShiftPoint(const WS_Square& start, Directions d, int grid_size);

    // The allowed directions, in the order of the enumeration.
    std::vector<Directions> GetDirections() const;
    // Places one word on the grid as it stands now: shuffles the allowed directions, lists the
    // places with the most crossings as the scan finds them and draws one. False, with the grid
    // unchanged and nothing drawn from the place source, when it fits nowhere.
    bool TryInsertWord(const Word& word, WS_Square& start, Directions& direction);
    // Whether `word` fits from (row, col) in `d`: inside the grid, and every filled cell on its
    // path holds the same letter, exactly; `crossLetters` counts those cells.
    bool CanInsert2(std::u16string_view word, int row, int col, Directions d,
                    int& crossLetters) const;
    // Gives every cell without a letter one drawn from the alphabet, row by row.
    void FillPanel();

  private:
    void CreatePanel();
    void InsertWords();
    // With masks for grids that have them, by a cell-by-cell scan otherwise.
    bool PlaceWord(std::u16string_view word, WS_LetterMasks* masks, WS_Square& start,
                   Directions& direction);
    bool ChoosePlaceByScan(std::u16string_view word, const Directions* order, int count,
                           WS_Square& start, Directions& direction) const;
    void WriteWord(std::u16string_view word, WS_Square start, Directions d, WS_LetterMasks* masks);

    WordDirections directions_;
    Directions allowed_[8];  // the allowed directions in their fixed order
    int allowedCount_;
    int maximumWords_;
    const WS_Dictionaries::Dictionary* dictionary_;
    Random* shuffleRandom_;
    Random* drawRandom_;
};
