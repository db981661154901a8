#include "LargeLayouts.h"

#include <BoardTypes.h>
#include <SplitMix64.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kazoru::testing {

namespace {

constexpr int PercentBase = 100;

// A draw by remainder rather than SplitMix64::Below's scaling: the layouts, and the outcomes
// recorded for them, were made with it.
std::size_t RemainderBelow(SplitMix64& random, std::size_t bound)
{
    return static_cast<std::size_t>(random.Next() % bound);
}

// Frames at rows and columns 0, step, 2 * step ... up to the last frame origin, row by row;
// `keep` chooses among them by their row and column numbers in that grid.
template <typename Keep> std::vector<std::int32_t> FrameGrid(int rowStep, int columnStep, Keep keep)
{
    std::vector<std::int32_t> frames;
    for (int top = 0; top <= LastFrameOrigin; top += rowStep) {
        for (int left = 0; left <= LastFrameOrigin; left += columnStep) {
            if (keep(top / rowStep, left / columnStep))
                frames.push_back(CellIndexOf(left, top));
        }
    }
    return frames;
}

constexpr auto All = [](int, int) { return true; };
constexpr int OverlapStep = 6; // frames share a 3-cell band with each neighbour
constexpr int DisjointStep = 9;
constexpr int BandStep = 18; // bands of frames two frames' height apart
constexpr int OffRasterColumnStep = 4; // every box of a band still wholly covered

std::vector<std::int32_t> Overlapping()
{
    return FrameGrid(OverlapStep, OverlapStep, All);
}
std::vector<std::int32_t> Disjoint()
{
    return FrameGrid(DisjointStep, DisjointStep, All);
}
std::vector<std::int32_t> WholeRaster()
{
    return FrameGrid(BoxSize, BoxSize, All);
}
std::vector<std::int32_t> Checkerboard()
{
    return FrameGrid(OverlapStep, OverlapStep, [](int i, int j) { return (i + j) % 2 == 0; });
}
std::vector<std::int32_t> OffRasterColumns()
{
    return FrameGrid(BandStep, OffRasterColumnStep, All);
}

const std::array Layouts {
    LargeLayout { "overlap81", &Overlapping, 15, 0, 5 },
    LargeLayout { "disjoint36", &Disjoint, 25, 0, 2 },
    LargeLayout { "raster324", &WholeRaster, 0, 200, 18 },
    LargeLayout { "checker41", &Checkerboard, 20, 0, 4 },
    LargeLayout { "offraster39", &OffRasterColumns, 15, 0, 5 },
};

std::vector<int> CoveredCells(const std::vector<std::int32_t>& frames)
{
    std::array<bool, CellCount> covered {};
    for (const std::int32_t frame : frames) {
        for (int row = RowOf(frame); row < RowOf(frame) + FrameSize; ++row)
            std::fill_n(&covered[CellIndexOf(ColumnOf(frame), row)], FrameSize, true);
    }
    std::vector<int> cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (covered[cell])
            cells.push_back(cell);
    }
    return cells;
}

} // namespace

std::span<const LargeLayout> LargeLayouts()
{
    return Layouts;
}

LargeLayout RasterOfSeed(std::uint64_t seed)
{
    LargeLayout layout = FindLargeLayout("raster324");
    layout.Name = {};
    layout.Seed = seed;
    return layout;
}

const LargeLayout& FindLargeLayout(std::string_view name)
{
    const auto found = std::find_if(Layouts.begin(), Layouts.end(),
        [name](const LargeLayout& layout) { return layout.Name == name; });
    if (found == Layouts.end())
        throw std::out_of_range("no large layout " + std::string(name));
    return *found;
}

int PatternDigit(int col, int row)
{
    return (row % BoxSize * BoxSize + row / BoxSize + col) % DigitCount + 1;
}

namespace {

// The frames with the pattern's digits on the first cells of a partial Fisher-Yates shuffle of
// the covered cells: givenCount of them, or givenPercent of the covered cells when it is 0.
storage::PuzzleLists SampledLists(
    std::vector<std::int32_t> frames, int givenPercent, int givenCount, std::uint64_t seed)
{
    storage::PuzzleLists lists { std::move(frames), {} };
    std::vector<int> cells = CoveredCells(lists.Frames);
    const std::size_t givens = givenCount != 0 ? static_cast<std::size_t>(givenCount)
                                               : cells.size() * givenPercent / PercentBase;
    SplitMix64 random(seed);
    for (std::size_t i = 0; i < givens && i < cells.size(); ++i) {
        std::swap(cells[i], cells[i + RemainderBelow(random, cells.size() - i)]);
        lists.Pieces.push_back(
            EncodePiece(PatternDigit(ColumnOf(cells[i]), RowOf(cells[i])), cells[i]));
    }
    return lists;
}

constexpr int SmallestBlockSide = 2;
constexpr int LargestBlockSide = 9;
constexpr int BlockGivenPercents[] { 2, 6, 10, 15, 25, 40 };
constexpr std::uint64_t BlockSeeds = 5; // seeds 1 .. 5

std::vector<std::int32_t> Block(int side)
{
    if (side == BlockLayout::WholeRaster)
        return WholeRaster();
    return FrameGrid(
        OverlapStep, OverlapStep, [side](int i, int j) { return i < side && j < side; });
}

} // namespace

storage::PuzzleLists LayoutLists(const LargeLayout& layout)
{
    return SampledLists(layout.Frames(), layout.GivenPercent, layout.GivenCount, layout.Seed);
}

std::string BlockLayout::Name() const
{
    const std::string shape
        = Side == WholeRaster ? std::string("raster") : "block" + std::to_string(Side);
    return shape + "-p" + std::to_string(GivenPercent) + "-s" + std::to_string(Seed);
}

std::vector<BlockLayout> BlockLayouts()
{
    std::vector<int> sides;
    for (int side = SmallestBlockSide; side <= LargestBlockSide; ++side)
        sides.push_back(side);
    sides.push_back(BlockLayout::WholeRaster);
    std::vector<BlockLayout> layouts;
    for (const int side : sides) {
        for (const int percent : BlockGivenPercents) {
            for (std::uint64_t seed = 1; seed <= BlockSeeds; ++seed)
                layouts.push_back({ side, percent, seed });
        }
    }
    return layouts;
}

storage::PuzzleLists LayoutLists(const BlockLayout& layout)
{
    return SampledLists(Block(layout.Side), layout.GivenPercent, 0, layout.Seed);
}

} // namespace kazoru::testing
