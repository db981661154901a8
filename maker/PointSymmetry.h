#pragma once

// Point symmetry of a frame layout through its centre: the centre of the smallest rectangle of
// rows and columns that holds every frame. Cell (col, row) has its mirror image at
// (first + last column - col, first + last row - row) of that rectangle.

#include <cstdint>
#include <span>
#include <vector>

namespace kazoru::maker {

class PointSymmetry {
public:
    // frames: valid frame positions, at least one.
    explicit PointSymmetry(std::span<const std::int32_t> frames);

    int MirrorCell(int cellIndex) const;
    std::int32_t MirrorFrame(std::int32_t framePos) const;
    // Every frame's mirror image is a frame of the layout.
    bool IsSymmetric(std::span<const std::int32_t> frames) const;

private:
    int rowSum_ = 0; // first + last row of the rectangle
    int columnSum_ = 0;
};

// The givens the maker takes away together: one cell (Second == First) or, under symmetry, a
// cell and its mirror image.
struct CellOrbit {
    std::int16_t First;
    std::int16_t Second;

    int Size() const { return Second == First ? 1 : 2; }
};

// The covered cells grouped as the maker takes their givens away: one by one, or with symmetry
// in pairs of mirror images (the centre cell, where there is one, alone).
std::vector<CellOrbit> CellOrbits(
    std::span<const std::int16_t> coveredCells, const PointSymmetry* symmetry);

} // namespace kazoru::maker
