#pragma once

// The two drawing operations the board model performs on the board picture. The display
// library implements them on a real image; headless users pass NullPictureSink.

namespace kazoru {

class PictureSink {
public:
    virtual ~PictureSink() = default;

    // Clear the picture and draw the empty grid.
    virtual void DrawGridLines() = 0;
    // Copy the plain glyph of `index` (0 = empty, 1..9 = digit) into cell (col, row).
    virtual void CopyGlyph(int index, int col, int row) = 0;
};

class NullPictureSink final : public PictureSink {
public:
    void DrawGridLines() override { }
    void CopyGlyph(int, int, int) override { }
};

} // namespace kazoru
