#pragma once

// The off-screen picture of the whole field: white background, grid and digit glyphs. It
// never holds frame outlines or a cursor; those are drawn on the screen image.

#include <PictureSink.h>

#include <QImage>

namespace kazoru {

class BoardPicture final : public PictureSink {
public:
    BoardPicture();

    const QImage& Image() const { return image_; }

    // Fills the picture white and draws the 61 + 61 grid lines, thin ones first so that box
    // lines win at crossings. Line ends stop short of pixel 968.
    void DrawGridLines() override;
    void CopyGlyph(int index, int col, int row) override;

private:
    QImage image_;
};

} // namespace kazoru
