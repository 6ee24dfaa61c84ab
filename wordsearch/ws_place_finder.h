// Fast placing for grids of up to 11 by 11: the cells of each letter as one 128-bit mask, so
// every start of a word in one direction is checked at once. The list of places it draws from
// is the one a cell-by-cell scan builds (directions in the given order, starts row by row, a
// better crossing replacing only the last entry), so the same draw gives the same place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "wordsearch/ws_directions.h"

class Random;

// Bit row * side + col is the cell (row, col).
__extension__ typedef unsigned __int128 WS_CellMask;

inline constexpr int kMaskedSideMax = 11;

// Which cells hold a letter, and which hold each letter.
class WS_LetterMasks {
  public:
    explicit WS_LetterMasks(int side);

    int side() const { return side_; }
    WS_CellMask all() const { return all_; }
    WS_CellMask filled() const { return filled_; }
    WS_CellMask Of(char16_t letter) const {
        int slot = Slot(letter);
        return index_[slot] ? masks_[index_[slot] - 1] : 0;
    }
    // Puts a letter into an empty cell.
    void Add(int cell, char16_t letter) {
        const int slot = Slot(letter);
        if (!index_[slot]) {
            keys_[slot] = letter;
            masks_[count_] = 0;
            index_[slot] = static_cast<uint8_t>(++count_);
        }
        masks_[index_[slot] - 1] |= WS_CellMask(1) << cell;
        filled_ |= WS_CellMask(1) << cell;
    }

  private:
    // Open addressing over 256 slots: a grid holds at most 121 different letters.
    int Slot(char16_t letter) const {
        int slot = (letter ^ (letter >> 7)) & 255;
        while (index_[slot] && keys_[slot] != letter) slot = (slot + 1) & 255;
        return slot;
    }
    int side_;
    int count_ = 0;
    WS_CellMask all_;
    WS_CellMask filled_ = 0;
    std::array<uint8_t, 256> index_{};  // 0: free; else 1 + the letter's place in masks_
    std::array<char16_t, 256> keys_;
    std::array<WS_CellMask, 128> masks_;
};

// Finds every place where `word` fits, in the directions of `order`, builds the list of
// candidates and draws one with `draw` (one uniform draw over the list, none when it is empty).
// Returns false when the word fits nowhere; else the start cell and direction of the drawn one.
bool ChoosePlace(const WS_LetterMasks& masks, std::u16string_view word,
                 std::span<const Directions> order, Random& draw, int& cell, Directions& dir);
