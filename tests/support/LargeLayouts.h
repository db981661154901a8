#pragma once

// Large layouts for measuring the rating search on many frames: frames laid out by rule, and
// givens from one pattern at covered cells sampled with a fixed seed. They are generated, never
// stored; the same function serves the benchmark, the tests and kazoru-large-layouts, which
// writes them as puzzle files for timing kazoru-solve builds against each other.
//
// The pattern digit = ((row mod 3) * 3 + row div 3 + column) mod 9 + 1 holds each digit once in
// every frame row, in every box of the raster and in every frame column whose top row lies on
// the raster, so the givens of a layout whose frames start on raster rows never contradict.
// Sampling uses SplitMix64 and reduces by remainder, so a layout is the same on every platform.

#include <PuzzleLists.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kazoru::testing {

struct LargeLayout {
    std::string_view Name; // also the file name, without extension
    std::vector<std::int32_t> (*Frames)(); // in list order
    int GivenPercent; // givens as a share of the covered cells, when GivenCount is 0
    int GivenCount;
    std::uint64_t Seed;
};

// The layouts, in the order of the benchmark table.
std::span<const LargeLayout> LargeLayouts();
// The layout of that name; throws std::out_of_range for another name.
const LargeLayout& FindLargeLayout(std::string_view name);

// A layout of raster324's kind (every raster frame, as many givens) sampled with another seed,
// for checking that what holds for raster324 is no accident of its seed. Unnamed.
LargeLayout RasterOfSeed(std::uint64_t seed);

// The frames and the givens (as piece codes, in the order they were sampled).
storage::PuzzleLists LayoutLists(const LargeLayout& layout);

// The pattern's digit at a cell.
int PatternDigit(int col, int row);

// The set of layouts that the complete search is measured and tested on: Side x Side frames laid
// every 6 cells from the field's top-left corner (neighbours share a band of boxes), for Side 2
// .. 9, and the whole raster of 324 frames; givens from the pattern at a share of the covered
// cells, sampled as above with the seed.
struct BlockLayout {
    static constexpr int WholeRaster = 0; // Side of the whole raster

    int Side;
    int GivenPercent;
    std::uint64_t Seed;

    // "block4-p15-s3", "raster-p2-s1": also the file name, without extension.
    std::string Name() const;
};

// Every side (the whole raster last), every share (2, 6, 10, 15, 25, 40 %), seeds 1 .. 5.
std::vector<BlockLayout> BlockLayouts();
storage::PuzzleLists LayoutLists(const BlockLayout& layout);

} // namespace kazoru::testing
