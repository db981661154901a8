#pragma once

// What the paint box shows. Every "draw on the paint box" operation draws into this 976x976
// image and then asks for the changed rectangle to be repainted; the widget that shows the
// image only copies it in its paint event.

#include <QImage>
#include <QRect>
#include <functional>

namespace kazoru {

class ScreenImage {
public:
    using RepaintRequest = std::function<void(const QRect&)>;

    ScreenImage();

    const QImage& Image() const { return image_; }
    void SetRepaintRequest(RepaintRequest request) { repaint_ = std::move(request); }

    // Replaces the whole screen with picture, which has the screen's size.
    void Draw(const QImage& picture);
    // A one-pixel border on the outermost pixels of rect.
    void FrameRect(const QRect& rect, QRgb colour);
    // The glyph (strip, index) into the interior of cell (col, row); index must be 0..9.
    void CopyGlyph(int strip, int index, int col, int row);

private:
    void RequestRepaint(const QRect& rect);

    QImage image_;
    RepaintRequest repaint_;
};

} // namespace kazoru
