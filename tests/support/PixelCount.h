#pragma once

// Counting the pixels of one colour in a part of an image, for tests of what is drawn.

#include <QImage>
#include <QRect>

namespace kazoru::testing {

inline int PixelsOf(const QImage& image, const QRect& rect, QRgb colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace kazoru::testing
