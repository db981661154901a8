#pragma once

// What one trial changed: per row and digit, the cells that lost the digit and the cells where
// it was placed, and the cells whose candidates a change of these can reach. Read in constant
// time per row and digit:
//
//   RowDigits[row]          bit d: the trial removed digit d somewhere in the row
//   masks_[RowStart[row] + rank of d in RowDigits[row]]   { Removed, Placed }, bit c = column c
//
// The rows are kept in order, and each row's digits in order, so the masks of a trial sit in
// one short vector.

#include "Bits.h"
#include "CandidateGrid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kazoru {

struct Placement {
    int Cell;
    int Digit;
};

class TrialFootprint {
public:
    // Changes state: takes over what a trial removed and placed; `reachRows` and
    // `reachColumns` are scratch space, all zero before and after.
    void Record(const GridLayout& layout, const Removals& removed,
        std::span<const Placement> placed, RowMasks& reachRows, RowMasks& reachColumns);

    // The columns of the row whose cells lost digit, or where it was placed.
    std::uint64_t Removed(int row, int digit) const { return Masks(row, digit).Removed; }
    std::uint64_t Placed(int row, int digit) const { return Masks(row, digit).Placed; }
    // The digits a cell lost, and the digit placed there or 0.
    struct CellChange {
        std::uint16_t Removed = 0;
        int Placed = 0;
    };
    CellChange At(int cell) const;
    // The window's cells that lost digit, or where it was placed, bit k for offset k.
    std::uint64_t RemovedIn(const GridLayout::Window& window, int digit) const;
    std::uint64_t PlacedIn(const GridLayout::Window& window, int digit) const;

    // Whether a cell shares a frame row, a frame column or a box with a cell that lost a
    // candidate (or is one): only there can a change of the main line reach what it read.
    bool Reaches(int cell) const
    {
        const unsigned row = RowOf(cell) - reachFirstRow_;
        const unsigned col = ColumnOf(cell) - reachFirstColumn_;
        return (row < reachRowCount_ && (reach_[row] >> ColumnOf(cell) & 1) != 0)
            || (col < reach_.size() - reachRowCount_
                && (reach_[reachRowCount_ + col] >> RowOf(cell) & 1) != 0);
    }
    // False when the trial surely removed digit from no cell of the rows and columns given.
    bool MayHaveRemoved(int digit, std::uint64_t rows, std::uint64_t columns) const
    {
        return (removedRows_[digit] & rows) != 0 && (removedColumns_[digit] & columns) != 0;
    }

private:
    struct DigitRow {
        std::uint64_t Removed = 0;
        std::uint64_t Placed = 0;
    };
    const DigitRow& Masks(int row, int digit) const
    {
        static constexpr DigitRow None {};
        return (rowDigits_[row] >> digit & 1) != 0 ? masks_[IndexOf(row, digit)] : None;
    }
    // The index of a row and digit that the trial removed.
    int IndexOf(int row, int digit) const
    {
        return rowStart_[row] + bits::SmallCount(rowDigits_[row] & ((1u << digit) - 1u));
    }
    template <typename Mask>
    std::uint64_t InWindow(const GridLayout::Window& window, int digit, Mask mask) const;
    // Changes state: keeps the words of `words` from the first to the last that is not zero,
    // and zeroes them all; returns the index of the first.
    unsigned KeepReach(RowMasks& words);

    std::array<std::uint16_t, FieldSize> rowDigits_ {};
    std::array<std::uint16_t, FieldSize> rowStart_ {};
    std::vector<DigitRow> masks_;
    // The reach: a word per row (the row spans and boxes of the cells) from reachFirstRow_ on,
    // reachRowCount_ of them, then a word per column (the column spans, bit r for row r) from
    // reachFirstColumn_ on.
    std::vector<std::uint64_t> reach_;
    unsigned reachFirstRow_ = 0;
    unsigned reachRowCount_ = 0;
    unsigned reachFirstColumn_ = 0;
    DigitMasks removedRows_ {}; // per digit, the rows and the columns of the cells that lost it
    DigitMasks removedColumns_ {};
};

} // namespace kazoru
