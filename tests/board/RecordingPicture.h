#pragma once

// A picture that remembers what the board model drew, for tests that check the drawing.

#include <PictureSink.h>

#include <tuple>
#include <vector>

namespace kazoru::testing {

class RecordingPicture final : public PictureSink {
public:
    using GlyphCopy = std::tuple<int, int, int>; // index, col, row

    int GridDrawings = 0;
    std::vector<GlyphCopy> GlyphCopies;

    void DrawGridLines() override { ++GridDrawings; }
    void CopyGlyph(int index, int col, int row) override
    {
        GlyphCopies.emplace_back(index, col, row);
    }
};

} // namespace kazoru::testing
