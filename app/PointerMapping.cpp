#include "PointerMapping.h"

#include <BoardGeometry.h>
#include <algorithm>

namespace kazoru {

namespace {

// The box, along one axis, in the middle of the frame around a cell.
int CentreBox(int cell)
{
    constexpr int FirstCentreBox = 1;
    constexpr int LastCentreBox = BoxesPerSide - 2;
    return std::clamp(cell / BoxSize, FirstCentreBox, LastCentreBox);
}

} // namespace

std::optional<FieldCell> PixelToCell(int x, int y)
{
    x -= MarginPixels;
    y -= MarginPixels;
    // Before dividing, so that the margin never maps to column or row 0.
    if (x < 0 || y < 0)
        return std::nullopt;
    const int col = x / CellPixels;
    const int row = y / CellPixels;
    if (col >= FieldSize || row >= FieldSize)
        return std::nullopt;
    return FieldCell { col, row };
}

int FrameAroundCell(int col, int row)
{
    return CellIndexOf(BoxSize * (CentreBox(col) - 1), BoxSize * (CentreBox(row) - 1));
}

} // namespace kazoru
