#pragma once

// What one trial changed: per row and digit, the cells that lost the digit and the cells where
// it was placed, and the cells whose candidates a change of these can reach. All of it lies in
// one block of words, read in constant time per row and digit:
//
//   words_[0 .. 9], [10 .. 19]   per digit 0..9: the rows, the columns of the cells that lost it
//   rows firstRow_ .. + rowCount_, a word each:  bits 0..15 the digits removed in the row,
//                                                bits 16..31 the index of its first mask pair
//   mask pairs, a row's digits in order:         { cells that lost the digit, where it was
//                                                  placed }, bit c = column c
//   reach rows, then reach columns:              a word per row (the row spans and boxes of the
//                                                cells), a word per column (the column spans,
//                                                bit r = row r), from the first not zero on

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
    // Changes state: takes over what a trial removed and placed.
    void Record(
        const GridLayout& layout, const Removals& removed, std::span<const Placement> placed);

    // The columns of the row whose cells lost digit, or where it was placed.
    std::uint64_t Removed(int row, int digit) const { return Mask(row, digit, RemovedMask); }
    std::uint64_t Placed(int row, int digit) const { return Mask(row, digit, PlacedMask); }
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
        return (row < reachRowCount_ && (words_[reachStart_ + row] >> ColumnOf(cell) & 1) != 0)
            || (col < reachColumnCount_
                && (words_[reachStart_ + reachRowCount_ + col] >> RowOf(cell) & 1) != 0);
    }
    // False when the trial surely removed digit from no cell of the rows and columns given.
    bool MayHaveRemoved(int digit, std::uint64_t rows, std::uint64_t columns) const
    {
        return (words_[digit] & rows) != 0 && (words_[ColumnsOfDigit + digit] & columns) != 0;
    }

private:
    static constexpr int ColumnsOfDigit = DigitCount + 1;
    static constexpr int RowsStart = 2 * (DigitCount + 1);
    static constexpr int RemovedMask = 0;
    static constexpr int PlacedMask = 1;
    static constexpr int RowDigitBits = 16;

    std::uint64_t Mask(int row, int digit, int which) const
    {
        const unsigned index = row - firstRow_;
        if (index >= rowCount_)
            return 0;
        const std::uint64_t info = words_[RowsStart + index];
        return (info >> digit & 1) != 0 ? words_[MaskIndex(info, digit) + which] : 0;
    }
    // The index of the mask pair of a digit removed in the row that `info` describes.
    unsigned MaskIndex(std::uint64_t info, int digit) const
    {
        const unsigned lowerDigits = info & ((1u << digit) - 1);
        return masksStart_ + 2 * ((info >> RowDigitBits) + bits::SmallCount(lowerDigits));
    }
    template <typename Masks>
    std::uint64_t InWindow(const GridLayout::Window& window, int digit, Masks masks) const;
    // Changes state: appends the words of `words` from the first to the last that is not zero,
    // and returns the index of the first and the count.
    std::pair<unsigned, unsigned> AppendReach(const RowMasks& words);

    std::vector<std::uint64_t> words_;
    std::uint8_t firstRow_ = 0;
    std::uint8_t rowCount_ = 0;
    std::uint16_t masksStart_ = 0;
    std::uint16_t reachStart_ = 0;
    std::uint8_t reachFirstRow_ = 0;
    std::uint8_t reachRowCount_ = 0;
    std::uint8_t reachFirstColumn_ = 0;
    std::uint8_t reachColumnCount_ = 0;
};

} // namespace kazoru
