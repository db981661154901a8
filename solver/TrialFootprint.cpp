/*
 * Packs a trial's removals and placements into one vector of words and answers questions about
 * them by row, cell or window. Record must come first, as it sets the offsets that the lookups
 * use. It writes the sections in order, and each row's word leads to that row's mask pairs.
 */
#include "TrialFootprint.h"

#include <algorithm>

namespace kazoru {

namespace {

constexpr std::uint64_t WindowLineMask = (1u << FrameSize) - 1;
constexpr std::uint64_t BoxLineMask = (1u << BoxSize) - 1;

} // namespace

void TrialFootprint::Record(
    const GridLayout& layout, const Removals& removed, std::span<const Placement> placed)
{
    RowMasks reachRows {};
    RowMasks reachColumns {};
    const std::uint64_t rows = removed.Rows;
    firstRow_ = static_cast<std::uint8_t>(rows != 0 ? bits::Lowest(rows) : 0);
    // Spans first to last row, gaps included: rows 3 and 5 give bit width 6, less 3, so 3 words,
    // with the one for row 4 left 0.
    rowCount_ = static_cast<std::uint8_t>(rows != 0 ? std::bit_width(rows) - firstRow_ : 0);
    words_.assign(RowsStart + rowCount_, 0);
    masksStart_ = static_cast<std::uint16_t>(words_.size());
    bits::ForEach(rows, [&](int row) {
        // Counted in pairs, not words: after a first row with two digits, four words are in, and
        // the next row gets index 2.
        std::uint64_t info = (words_.size() - masksStart_) / 2 << RowDigitBits;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const std::uint64_t columns = removed.Cells[row][digit];
            if (columns == 0)
                continue;
            info |= 1u << digit;
            words_.push_back(columns);
            // The placed mask, filled in below once all pairs exist.
            words_.push_back(0);
            words_[digit] |= bits::Bit(row);
            words_[ColumnsOfDigit + digit] |= columns;
        }
        words_[RowsStart + row - firstRow_] = info;
        bits::ForEach(removed.Cells[row][0],
            [&](int col) { layout.AddPeers(CellIndexOf(col, row), reachRows, reachColumns); });
    });
    for (const Placement& placement : placed) {
        const int row = RowOf(placement.Cell);
        // Relies on a placed digit being among those removed in its row: MaskIndex does not check,
        // and without that pair the write would land on another word.
        const std::uint64_t info = words_[RowsStart + row - firstRow_];
        words_[MaskIndex(info, placement.Digit) + PlacedMask]
            |= bits::Bit(ColumnOf(placement.Cell));
    }
    reachStart_ = static_cast<std::uint16_t>(words_.size());
    const auto [firstReachRow, reachRowCount] = AppendReach(reachRows);
    const auto [firstReachColumn, reachColumnCount] = AppendReach(reachColumns);
    reachFirstRow_ = static_cast<std::uint8_t>(firstReachRow);
    reachRowCount_ = static_cast<std::uint8_t>(reachRowCount);
    reachFirstColumn_ = static_cast<std::uint8_t>(firstReachColumn);
    reachColumnCount_ = static_cast<std::uint8_t>(reachColumnCount);
}

std::pair<unsigned, unsigned> TrialFootprint::AppendReach(const RowMasks& words)
{
    const auto notZero = [](std::uint64_t word) { return word != 0; };
    const auto first = std::find_if(words.begin(), words.end(), notZero);
    // base() of the reverse search is one past the last word that is not zero. Words set at 2 and
    // 5 give first 2 and count 4, zeros between kept so that a plain offset finds a row. If all
    // are zero, first is the end and nothing is appended.
    const auto end = std::find_if(words.rbegin(), words.rend(), notZero).base();
    if (first >= end)
        return { 0, 0 };
    words_.insert(words_.end(), first, end);
    return { static_cast<unsigned>(first - words.begin()), static_cast<unsigned>(end - first) };
}

TrialFootprint::CellChange TrialFootprint::At(int cell) const
{
    CellChange change;
    // A row above firstRow_ wraps to a huge unsigned value, so the one comparison below rejects
    // rows on both sides.
    const unsigned index = RowOf(cell) - firstRow_;
    if (index >= rowCount_)
        return change;
    const std::uint64_t info = words_[RowsStart + index];
    const std::uint64_t* masks = &words_[masksStart_ + 2 * (info >> RowDigitBits)];
    // Steps through the pairs in the ascending digit order in which Record wrote them, moving on
    // even when this cell did not lose the digit.
    bits::ForEach(info & 0xFFFF, [&](int digit) {
        change.Removed |= (masks[RemovedMask] >> ColumnOf(cell) & 1) << digit;
        if ((masks[PlacedMask] >> ColumnOf(cell) & 1) != 0)
            change.Placed = digit;
        masks += 2;
    });
    return change;
}

// Gathers a window's cells into bits by offset. Masks are kept by row, so a row window is one
// shift, while a column takes one bit from each of its rows. In a box, the cell one row down and
// two columns right of the corner gets bit BoxSize + 2.
template <typename Masks>
std::uint64_t TrialFootprint::InWindow(
    const GridLayout::Window& window, int digit, Masks masks) const
{
    switch (window.Kind) {
    case GridLayout::WindowKind::Row:
        return (masks(window.Line, digit) >> window.First) & WindowLineMask;
    case GridLayout::WindowKind::Column: {
        std::uint64_t cells = 0;
        for (int k = 0; k < FrameSize; ++k)
            cells |= (masks(window.First + k, digit) >> window.Line & 1) << k;
        return cells;
    }
    case GridLayout::WindowKind::Box:
        break;
    }
    std::uint64_t cells = 0;
    for (int k = 0; k < BoxSize; ++k)
        cells |= ((masks(window.Line + k, digit) >> window.First) & BoxLineMask) << (BoxSize * k);
    return cells;
}

std::uint64_t TrialFootprint::RemovedIn(const GridLayout::Window& window, int digit) const
{
    return InWindow(window, digit, [this](int row, int d) { return Removed(row, d); });
}

std::uint64_t TrialFootprint::PlacedIn(const GridLayout::Window& window, int digit) const
{
    return InWindow(window, digit, [this](int row, int d) { return Placed(row, d); });
}

} // namespace kazoru
