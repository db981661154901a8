/*
 * Keeps the field as a 32-bit image: the grid is painted first and digits are then copied between
 * its lines, so DrawGridLines also wipes every glyph, and the digits must be copied again after
 * it.
 */
#include "BoardPicture.h"

#include "BoardGeometry.h"
#include "GlyphSheet.h"

#include <QPainter>

namespace kazoru {

namespace {

bool IsBoxLine(int line)
{
    return line % BoxSize == 0;
}

void DrawLines(QPainter& painter, QRgb colour, bool boxLines)
{
    for (int line = 0; line < GridLineCount; ++line) {
        if (IsBoxLine(line) == boxLines)
            painter.fillRect(GridLinePixel(line), MarginPixels, 1, FieldPixels, QColor(colour));
    }
    for (int line = 0; line < GridLineCount; ++line) {
        if (IsBoxLine(line) == boxLines)
            painter.fillRect(MarginPixels, GridLinePixel(line), FieldPixels, 1, QColor(colour));
    }
}

} // namespace

BoardPicture::BoardPicture()
    : image_(PicturePixels, PicturePixels, QImage::Format_RGB32)
{
    image_.fill(BackgroundColour);
}

void BoardPicture::DrawGridLines()
{
    image_.fill(BackgroundColour);
    QPainter painter(&image_);
    DrawLines(painter, ThinLineColour, false);
    DrawLines(painter, BoxLineColour, true);
}

void BoardPicture::CopyGlyph(int index, int col, int row)
{
    kazoru::CopyGlyph(image_, PlainStrip, index, col, row);
}

} // namespace kazoru
