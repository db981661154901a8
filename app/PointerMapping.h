#pragma once

// From paint-box pixels to cells, and from cells to the frame that frame editing toggles.

#include <optional>

namespace kazoru {

struct FieldCell {
    int Col;
    int Row;
};

// The cell under pixel (x, y), or nothing over the margins and the last grid line's far side.
std::optional<FieldCell> PixelToCell(int x, int y);

// The raster frame whose centre box holds (col, row). At the field's edges the frame moves
// inwards, so the outermost ring of boxes gives the same frame as the ring next to it.
int FrameAroundCell(int col, int row);

} // namespace kazoru
