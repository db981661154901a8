#pragma once

// The lines of a page, all black, drawn in this order so that heavier lines cover lighter ones:
//
//   thin   between neighbouring cells of which at least one is covered
//   box    the same along the 3-cell raster: the borders of the covered boxes
//   frame  the outline of every frame
//
// A line is drawn only along cells that a frame covers, so the page shows no empty raster.

#include "PageContent.h"
#include "PageGeometry.h"
#include "SheetMapping.h"

#include <QPainter>

namespace kazoru {

inline constexpr double ThinLineMillimetres = 0.25;
inline constexpr double BoxLineMillimetres = 0.7;
inline constexpr double FrameLineMillimetres = 1.2;

// Where the page's grid lies in painter coordinates.
struct GridPlacement {
    QRect Cells; // as in PageGeometry
    QPointF Origin; // the top-left corner of Cells
    double Pitch = 0.0; // painter units per cell

    double LineX(int column) const { return Origin.x() + (column - Cells.left()) * Pitch; }
    double LineY(int row) const { return Origin.y() + (row - Cells.top()) * Pitch; }
    QPointF CellCentre(int col, int row) const
    {
        return { LineX(col) + Pitch / 2, LineY(row) + Pitch / 2 };
    }
};

GridPlacement PlaceGrid(const PageGeometry& geometry, const SheetMapping& mapping);

// The lines' widths in millimetres become painter units through mapping; grid says where.
void DrawGrid(QPainter& painter, const GridPlacement& grid, const SheetMapping& mapping,
    const PageContent& page);

} // namespace kazoru
