#include "PointSymmetry.h"

#include <BoardTypes.h>

#include <algorithm>

namespace kazoru::maker {

PointSymmetry::PointSymmetry(std::span<const std::int32_t> frames)
{
    const auto [topmost, bottommost] = std::ranges::minmax(frames, {}, RowOf);
    const auto [leftmost, rightmost] = std::ranges::minmax(frames, {}, ColumnOf);
    rowSum_ = RowOf(topmost) + RowOf(bottommost) + FrameSize - 1;
    columnSum_ = ColumnOf(leftmost) + ColumnOf(rightmost) + FrameSize - 1;
}

int PointSymmetry::MirrorCell(int cellIndex) const
{
    return CellIndexOf(columnSum_ - ColumnOf(cellIndex), rowSum_ - RowOf(cellIndex));
}

std::int32_t PointSymmetry::MirrorFrame(std::int32_t framePos) const
{
    // The mirror image of the top-left cell is the bottom-right cell of the mirrored frame.
    return MirrorCell(framePos) - CellIndexOf(FrameSize - 1, FrameSize - 1);
}

bool PointSymmetry::IsSymmetric(std::span<const std::int32_t> frames) const
{
    return std::ranges::all_of(frames, [&](std::int32_t frame) {
        return std::ranges::find(frames, MirrorFrame(frame)) != frames.end();
    });
}

std::vector<CellOrbit> CellOrbits(
    std::span<const std::int16_t> coveredCells, const PointSymmetry* symmetry)
{
    std::vector<CellOrbit> orbits;
    for (const std::int16_t cell : coveredCells) {
        const auto mirror
            = static_cast<std::int16_t>(symmetry != nullptr ? symmetry->MirrorCell(cell) : cell);
        if (mirror >= cell)
            orbits.push_back({ cell, mirror });
    }
    return orbits;
}

} // namespace kazoru::maker
