#include "TrialFootprint.h"

#include "Bits.h"

#include <algorithm>

namespace kazoru {

namespace {

constexpr std::uint64_t WindowLineMask = (1u << FrameSize) - 1;
constexpr std::uint64_t BoxLineMask = (1u << BoxSize) - 1;

} // namespace

void TrialFootprint::Record(const GridLayout& layout, const Removals& removed,
    std::span<const Placement> placed, RowMasks& reachRows, RowMasks& reachColumns)
{
    masks_.clear();
    rowDigits_ = {};
    removedRows_ = {};
    removedColumns_ = {};
    bits::ForEach(removed.Rows, [&](int row) {
        rowStart_[row] = static_cast<std::uint16_t>(masks_.size());
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const std::uint64_t columns = removed.Cells[row][digit];
            if (columns == 0)
                continue;
            rowDigits_[row] |= 1u << digit;
            masks_.push_back({ columns, 0 });
            removedRows_[digit] |= bits::Bit(row);
            removedColumns_[digit] |= columns;
        }
        bits::ForEach(removed.Cells[row][0],
            [&](int col) { layout.AddPeers(CellIndexOf(col, row), reachRows, reachColumns); });
    });
    for (const Placement& placement : placed) {
        const int row = RowOf(placement.Cell);
        masks_[IndexOf(row, placement.Digit)].Placed |= bits::Bit(ColumnOf(placement.Cell));
    }
    reach_.clear();
    reachFirstRow_ = KeepReach(reachRows);
    reachRowCount_ = static_cast<unsigned>(reach_.size());
    reachFirstColumn_ = KeepReach(reachColumns);
}

unsigned TrialFootprint::KeepReach(RowMasks& words)
{
    const auto notZero = [](std::uint64_t word) { return word != 0; };
    const auto first = std::find_if(words.begin(), words.end(), notZero);
    const auto end = std::find_if(words.rbegin(), words.rend(), notZero).base();
    if (first < end)
        reach_.insert(reach_.end(), first, end);
    std::fill(first, end, 0);
    return static_cast<unsigned>(first - words.begin());
}

// The row's masks lie together, in digit order.
TrialFootprint::CellChange TrialFootprint::At(int cell) const
{
    CellChange change;
    const DigitRow* masks = &masks_[rowStart_[RowOf(cell)]];
    bits::ForEach(rowDigits_[RowOf(cell)], [&](int digit) {
        change.Removed |= (masks->Removed >> ColumnOf(cell) & 1) << digit;
        if ((masks->Placed >> ColumnOf(cell) & 1) != 0)
            change.Placed = digit;
        ++masks;
    });
    return change;
}

template <typename Mask>
std::uint64_t TrialFootprint::InWindow(const GridLayout::Window& window, int digit, Mask mask) const
{
    switch (window.Kind) {
    case GridLayout::WindowKind::Row:
        return (mask(window.Line, digit) >> window.First) & WindowLineMask;
    case GridLayout::WindowKind::Column: {
        std::uint64_t cells = 0;
        for (int k = 0; k < FrameSize; ++k)
            cells |= (mask(window.First + k, digit) >> window.Line & 1) << k;
        return cells;
    }
    case GridLayout::WindowKind::Box:
        break;
    }
    std::uint64_t cells = 0;
    for (int k = 0; k < BoxSize; ++k)
        cells |= ((mask(window.Line + k, digit) >> window.First) & BoxLineMask) << (BoxSize * k);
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
