// Fish, the two wings and simple colouring.
#include "techniques.h"

namespace sudoku_tools::techniques {
namespace {
// The base lines are the rows or the columns; `lines` holds where the digit can go along each,
// and `firstCover` is the first unit of the lines crossing them (9 for columns, 0 for rows).
bool FishOn(Board& b, int n, uint16_t bit, const uint16_t* lines, int firstCover, int start = 0,
            int chosen = 0, uint16_t bases = 0, uint16_t unionPos = 0) {
    if (chosen == n) {
        bool changed = false;
        for (int cover = 0; cover < 9; ++cover) {
            if (!(unionPos >> cover & 1)) continue;
            for (int i = 0; i < 9; ++i)
                if (!(bases >> i & 1)) changed |= b.Remove(kUnits[firstCover + cover][i], bit);
        }
        return changed;
    }
    for (int line = start; line < 9; ++line) {
        const uint16_t pos = lines[line];
        const int k = CountBits(pos);
        if (k < 2 || k > n) continue;
        const uint16_t u = unionPos | pos;
        if (CountBits(u) > n) continue;
        if (FishOn(b, n, bit, lines, firstCover, line + 1, chosen + 1,
                   static_cast<uint16_t>(bases | (1u << line)), u))
            return true;
    }
    return false;
}
}  // namespace

bool Fish(Board& b, int n) {
    const Positions where(b);
    for (int d = 1; d <= 9; ++d) {
        // Rows as the base clear columns; columns as the base clear rows.
        uint16_t rows[9], cols[9];
        for (int i = 0; i < 9; ++i) {
            rows[i] = where.Of(i, d);
            cols[i] = where.Of(9 + i, d);
        }
        if (FishOn(b, n, DigitBit(d), rows, 9)) return true;
        if (FishOn(b, n, DigitBit(d), cols, 0)) return true;
    }
    return false;
}

bool XYWing(Board& b) {
    for (int pivot = 0; pivot < 81; ++pivot) {
        const uint16_t xy = b.cand[pivot];
        if (CountBits(xy) != 2) continue;
        for (uint8_t a : kGeometry.peers[pivot]) {
            const uint16_t xz = b.cand[a];
            if (CountBits(xz) != 2 || CountBits(xz & xy) != 1) continue;
            const uint16_t z = xz & ~xy;
            const uint16_t yz = static_cast<uint16_t>((xy & ~xz) | z);
            for (uint8_t c : kGeometry.peers[pivot]) {
                if (b.cand[c] != yz) continue;
                const CellSet both = kGeometry.peerSet[a] & kGeometry.peerSet[c];
                bool changed = false;
                for (int t = 0; t < 81; ++t)
                    if (t != pivot && both.Has(t)) changed |= b.Remove(t, z);
                if (changed) return true;
            }
        }
    }
    return false;
}

bool XYZWing(Board& b) {
    for (int pivot = 0; pivot < 81; ++pivot) {
        const uint16_t xyz = b.cand[pivot];
        if (CountBits(xyz) != 3) continue;
        for (uint8_t a : kGeometry.peers[pivot]) {
            const uint16_t xz = b.cand[a];
            if (CountBits(xz) != 2 || (xz & ~xyz)) continue;
            for (uint8_t c : kGeometry.peers[pivot]) {
                const uint16_t yz = b.cand[c];
                if (c <= a || CountBits(yz) != 2 || (yz & ~xyz) || (xz | yz) != xyz) continue;
                const uint16_t z = xz & yz;
                const CellSet all =
                    kGeometry.peerSet[pivot] & kGeometry.peerSet[a] & kGeometry.peerSet[c];
                bool changed = false;
                for (int t = 0; t < 81; ++t)
                    if (all.Has(t)) changed |= b.Remove(t, z);
                if (changed) return true;
            }
        }
    }
    return false;
}

bool SimpleColouring(Board& b) {
    const Positions where(b);
    for (int d = 1; d <= 9; ++d) {
        const uint16_t bit = DigitBit(d);
        // Conjugate pairs: the two only places of the digit in some unit.
        uint8_t links[81][3];
        uint8_t linkCount[81] = {};
        for (int u = 0; u < 27; ++u) {
            const uint16_t pos = where.Of(u, d);
            if (CountBits(pos) != 2) continue;
            const int p = kUnits[u][std::countr_zero(pos)];
            const int q = kUnits[u][std::countr_zero(static_cast<unsigned>(pos & (pos - 1)))];
            links[p][linkCount[p]++] = static_cast<uint8_t>(q);
            links[q][linkCount[q]++] = static_cast<uint8_t>(p);
        }
        int8_t colour[81];
        for (int8_t& c : colour) c = -1;
        for (int start = 0; start < 81; ++start) {
            if (!linkCount[start] || colour[start] >= 0) continue;
            CellSet side[2];
            uint8_t stack[81];
            int top = 0;
            stack[top++] = static_cast<uint8_t>(start);
            colour[start] = 0;
            side[0].Add(start);
            while (top) {
                const int c = stack[--top];
                for (int i = 0; i < linkCount[c]; ++i) {
                    const int o = links[c][i];
                    if (colour[o] >= 0) continue;
                    colour[o] = static_cast<int8_t>(1 - colour[c]);
                    side[colour[o]].Add(o);
                    stack[top++] = static_cast<uint8_t>(o);
                }
            }
            // Wrap: a colour that sees itself is false everywhere it stands.
            for (int s = 0; s < 2; ++s) {
                bool wraps = false;
                for (int c = 0; c < 81 && !wraps; ++c)
                    wraps = side[s].Has(c) && (kGeometry.peerSet[c] & side[s]).Any();
                if (!wraps) continue;
                for (int c = 0; c < 81; ++c)
                    if (side[s].Has(c)) b.Remove(c, bit);
                return true;
            }
            // Trap: one of the two colours is true, so a cell seeing both loses the digit.
            bool changed = false;
            for (int c = 0; c < 81; ++c) {
                if (!(b.cand[c] & bit) || side[0].Has(c) || side[1].Has(c)) continue;
                if ((kGeometry.peerSet[c] & side[0]).Any() &&
                    (kGeometry.peerSet[c] & side[1]).Any())
                    changed |= b.Remove(c, bit);
            }
            if (changed) return true;
        }
    }
    return false;
}

}  // namespace sudoku_tools::techniques
