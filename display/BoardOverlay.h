#pragma once

// What solving draws over the board, beside the digits of the position: which digits are the
// player's answers, the answers found wrong, pencil marks, and the marks of a hint. The window
// keeps one overlay and hands it to the display; an empty overlay draws nothing, so the
// editing mode looks exactly as without one.

#include <BoardTypes.h>

#include <bitset>
#include <cstdint>
#include <vector>

namespace kazoru {

// A bit per digit: bit d - 1 set means digit d.
using DigitBits = std::uint16_t;

// A rectangle of cells in field coordinates, both ends included: a hint's row, column or box.
struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const CellRect&) const = default;
};

// One digit in one cell: a hint's placement or elimination.
struct CellDigit {
    int Cell = 0; // CellIndex
    int Digit = 0; // 1 .. 9
    bool operator==(const CellDigit&) const = default;
};

struct BoardOverlay {
    // Digits entered while solving: drawn in the answer colour instead of the digit colour.
    std::bitset<CellCount> Answers;
    // Answers the check found wrong: drawn in the wrong colour until the next change.
    std::bitset<CellCount> Wrong;
    // Pencil marks of the empty cells, by CellIndex; empty when marks are not shown.
    std::vector<DigitBits> Notes;

    // A hint: its units outlined, then (second press) its cells marked, its eliminations and
    // placements among the pencil marks.
    std::vector<CellRect> HintUnits;
    std::vector<int> HintCells;
    std::vector<CellDigit> Eliminations;
    std::vector<CellDigit> Placements;

    bool operator==(const BoardOverlay&) const = default;

    bool Empty() const
    {
        return Answers.none() && Wrong.none() && Notes.empty() && HintUnits.empty()
            && HintCells.empty() && Eliminations.empty() && Placements.empty();
    }
};

} // namespace kazoru
