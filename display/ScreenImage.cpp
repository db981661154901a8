/*
 * Holds the pixels on show: Draw replaces them all, FrameRect and CopyGlyph paint over them, and
 * each then requests a repaint of the area it touched. A later Draw discards outlines and
 * highlights, so they must be painted after it.
 */
#include "ScreenImage.h"

#include "BoardGeometry.h"
#include "GlyphSheet.h"

#include <QPainter>

namespace kazoru {

ScreenImage::ScreenImage()
    : image_(PicturePixels, PicturePixels, QImage::Format_RGB32)
{
    image_.fill(BackgroundColour);
}

void ScreenImage::Draw(const QImage& picture)
{
    Q_ASSERT(picture.size() == image_.size() && picture.format() == image_.format());
    image_ = picture; // shared until the next drawing on either side detaches it
    RequestRepaint(image_.rect());
}

void ScreenImage::FrameRect(const QRect& rect, QRgb colour)
{
    QPainter painter(&image_);
    const QColor brush(colour);
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, brush);
    // bottom() and right() are the last pixels inside a QRect: 145 pixels from 8 end at 152.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, brush);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), brush);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), brush);
    RequestRepaint(rect);
}

void ScreenImage::CopyGlyph(int strip, int index, int col, int row)
{
    kazoru::CopyGlyph(image_, strip, index, col, row);
    RequestRepaint(CellInteriorRect(col, row));
}

void ScreenImage::RequestRepaint(const QRect& rect)
{
    // With no callback set, the image still changes and only the request is dropped.
    if (repaint_)
        repaint_(rect);
}

} // namespace kazoru
