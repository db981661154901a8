/*
 * Decodes the built-in XPM on first use and copies glyphs row by row as raw 32-bit pixels, without
 * clipping, so the target must also hold four bytes per pixel.
 */
#include "GlyphSheet.h"

#include "BoardGeometry.h"

#include <cstring>

namespace {
#include "assets/glyph_sheet.xpm"
}

namespace kazoru {

const QImage& GlyphSheet()
{
    static const QImage sheet = QImage(glyph_sheet_xpm).convertToFormat(QImage::Format_RGB32);
    return sheet;
}

void CopyGlyph(QImage& target, int strip, int index, int col, int row)
{
    const QImage& sheet = GlyphSheet();
    // Index 3 in strip 1, for example, starts at x = 49, y = 17.
    const int sourceX = CellPixels * index + 1;
    const int sourceY = CellPixels * strip + 1;
    const int targetX = CellInteriorPixel(col);
    const int targetY = CellInteriorPixel(row);
    for (int line = 0; line < GlyphPixels; ++line) {
        const auto* source = reinterpret_cast<const QRgb*>(sheet.constScanLine(sourceY + line));
        // scanLine detaches a target that shares its pixels, so the other image keeps its content.
        auto* destination = reinterpret_cast<QRgb*>(target.scanLine(targetY + line));
        std::memcpy(destination + targetX, source + sourceX, GlyphPixels * sizeof(QRgb));
    }
}

} // namespace kazoru
