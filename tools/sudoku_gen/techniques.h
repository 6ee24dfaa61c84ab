// The solving techniques the grader applies, each a step a person can take with pencil marks.
// Each returns true when it placed a digit or struck a candidate (or found the board broken).
#pragma once

#include "board.h"

namespace sudoku_tools::techniques {

// The cells of each unit: rows 0-8, columns 9-17, boxes 18-26.
inline const auto& kUnits = kGeometry.unitCells;

// Singles: a cell with one candidate left; a digit with one place left in a unit.
bool NakedSingles(Board& b);
bool HiddenSingles(Board& b);
// Intersections: a box's candidates for a digit on one line clear the rest of that line
// (pointing); a line's candidates for a digit inside one box clear the rest of that box.
bool Pointing(Board& b);
bool BoxLineReduction(Board& b);
// n cells of a unit holding only n digits between them (naked), or n digits of a unit confined
// to n cells (hidden); n from 2 to 4.
bool NakedSubset(Board& b, int n);
bool HiddenSubset(Board& b, int n);
// A digit confined to the same n columns in n rows (or the same n rows in n columns): X-wing,
// swordfish, jellyfish for n = 2, 3, 4.
bool Fish(Board& b, int n);
// A pivot {x,y} seeing pincers {x,z} and {y,z}: z goes from every cell seeing both pincers.
bool XYWing(Board& b);
// A pivot {x,y,z} seeing pincers {x,z} and {y,z}: z goes from every cell seeing all three.
bool XYZWing(Board& b);
// Chains of conjugate pairs of one digit in two colours: one colour twice in a unit is false
// (wrap); a cell seeing both colours cannot hold the digit (trap).
bool SimpleColouring(Board& b);

}  // namespace sudoku_tools::techniques
