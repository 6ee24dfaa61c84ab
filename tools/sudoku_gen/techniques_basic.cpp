// Singles, intersections and naked and hidden subsets.
#include "techniques.h"

namespace sudoku_tools::techniques {
namespace {
// Every combination of `n` of the `count` masks whose union has exactly `n` bits; `act` gets
// the chosen indices as a bit set and the union, and says whether it changed the board.
template <typename Act>
bool Combinations(const uint16_t* masks, int count, int n, Act&& act, int start = 0, int chosen = 0,
                  uint16_t chosenSet = 0, uint16_t unionMask = 0) {
    if (chosen == n) return act(chosenSet, unionMask);
    for (int i = start; i <= count - (n - chosen); ++i) {
        const uint16_t u = unionMask | masks[i];
        if (CountBits(u) > n) continue;
        if (Combinations(masks, count, n, act, i + 1, chosen + 1,
                         static_cast<uint16_t>(chosenSet | (1u << i)), u))
            return true;
    }
    return false;
}
}  // namespace

bool NakedSingles(Board& b) {
    bool progress = false;
    for (int c = 0; c < 81 && !b.broken; ++c)
        if (b.cand[c] && CountBits(b.cand[c]) == 1) {
            b.Place(c, LowestDigit(b.cand[c]));
            progress = true;
        }
    return progress;
}

bool HiddenSingles(Board& b) {
    bool progress = false;
    for (int u = 0; u < 27 && !b.broken; ++u) {
        uint16_t once = 0, twice = 0, placed = 0;
        for (uint8_t c : kUnits[u]) {
            twice |= once & b.cand[c];
            once |= b.cand[c];
            if (b.value[c]) placed |= DigitBit(b.value[c]);
        }
        if ((once | placed) != kAllDigits) {
            b.broken = true;  // a digit with nowhere to go
            return true;
        }
        for (uint16_t single = once & ~twice; single; single &= single - 1) {
            const uint16_t bit = single & -single;
            int cell = -1;
            for (uint8_t c : kUnits[u])
                if (b.cand[c] & bit) cell = c;
            if (cell < 0) {
                b.broken = true;  // two digits that each need the same cell
                return true;
            }
            b.Place(cell, LowestDigit(bit));
            progress = true;
        }
    }
    return progress;
}

bool Pointing(Board& b) {
    const Positions where(b);
    bool progress = false;
    for (int box = 0; box < 9; ++box) {
        const int unit = 18 + box;
        for (int d = 1; d <= 9; ++d) {
            const uint16_t pos = where.Of(unit, d);
            if (!pos) continue;
            // Box positions run row by row: 0-2 the top row, 0, 3, 6 the left column.
            int line = -1;
            if (!(pos & ~0007u)) line = 0;
            if (!(pos & ~0070u)) line = 1;
            if (!(pos & ~0700u)) line = 2;
            if (line >= 0) {
                const int row = (box / 3) * 3 + line;
                for (uint8_t c : kUnits[row])
                    if ((c % 9) / 3 != box % 3) progress |= b.Remove(c, DigitBit(d));
            }
            int column = -1;
            if (!(pos & ~0111u)) column = 0;
            if (!(pos & ~0222u)) column = 1;
            if (!(pos & ~0444u)) column = 2;
            if (column >= 0) {
                const int col = (box % 3) * 3 + column;
                for (uint8_t c : kUnits[9 + col])
                    if (c / 27 != box / 3) progress |= b.Remove(c, DigitBit(d));
            }
        }
    }
    return progress;
}

bool BoxLineReduction(Board& b) {
    const Positions where(b);
    bool progress = false;
    for (int line = 0; line < 18; ++line) {
        for (int d = 1; d <= 9; ++d) {
            const uint16_t pos = where.Of(line, d);
            if (!pos) continue;
            // Along a row or a column, positions 0-2, 3-5 and 6-8 lie in one box each.
            int third = -1;
            if (!(pos & ~0007u)) third = 0;
            if (!(pos & ~0070u)) third = 1;
            if (!(pos & ~0700u)) third = 2;
            if (third < 0) continue;
            const int box = kGeometry.cellUnits[kUnits[line][third * 3]][2];
            for (uint8_t c : kUnits[box])
                if (kGeometry.cellUnits[c][line < 9 ? 0 : 1] != line)
                    progress |= b.Remove(c, DigitBit(d));
        }
    }
    return progress;
}

bool NakedSubset(Board& b, int n) {
    for (int u = 0; u < 27; ++u) {
        uint16_t masks[9];
        uint8_t cells[9];
        int count = 0, open = 0;
        for (uint8_t c : kUnits[u]) {
            if (!b.cand[c]) continue;
            ++open;
            const int k = CountBits(b.cand[c]);
            if (k >= 2 && k <= n) {
                masks[count] = b.cand[c];
                cells[count++] = c;
            }
        }
        if (open <= n || count < n) continue;
        auto strike = [&](uint16_t chosen, uint16_t digits) {
            bool changed = false;
            for (uint8_t c : kUnits[u]) {
                bool inSubset = false;
                for (int i = 0; i < count; ++i)
                    if ((chosen >> i & 1) && cells[i] == c) inSubset = true;
                if (!inSubset && b.cand[c]) changed |= b.Remove(c, digits);
            }
            return changed;
        };
        if (Combinations(masks, count, n, strike)) return true;
    }
    return false;
}

bool HiddenSubset(Board& b, int n) {
    const Positions where(b);
    for (int u = 0; u < 27; ++u) {
        uint16_t masks[9];  // positions in the unit of each listed digit
        uint8_t digits[9];
        int count = 0, unplaced = 0;
        for (int d = 1; d <= 9; ++d) {
            const uint16_t pos = where.Of(u, d);
            if (!pos) continue;
            ++unplaced;
            const int k = CountBits(pos);
            if (k >= 2 && k <= n) {
                masks[count] = pos;
                digits[count++] = static_cast<uint8_t>(d);
            }
        }
        if (unplaced <= n || count < n) continue;
        auto keepOnly = [&](uint16_t chosen, uint16_t positions) {
            uint16_t keep = 0;
            for (int i = 0; i < count; ++i)
                if (chosen >> i & 1) keep |= DigitBit(digits[i]);
            bool changed = false;
            for (int i = 0; i < 9; ++i)
                if (positions >> i & 1)
                    changed |= b.Remove(kUnits[u][i], static_cast<uint16_t>(kAllDigits & ~keep));
            return changed;
        };
        if (Combinations(masks, count, n, keepOnly)) return true;
    }
    return false;
}

}  // namespace sudoku_tools::techniques
