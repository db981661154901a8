#pragma once

// Runs a long stretch of placements without drawing each one. While an object of this class
// lives, the model draws nothing; when it ends, the picture is attached again and every cell
// whose value changed meanwhile gets the glyph of its new value. Since the picture is a pure
// function of the cell values, the pixels come out as if every placement had been drawn.
// The frames must not change meanwhile (a rebuild redraws the grid, which this does not).

#include <BoardModel.h>
#include <array>
#include <cstdint>

namespace kazoru {

class DetachedPicture {
public:
    DetachedPicture(BoardModel& model, PictureSink& picture);
    ~DetachedPicture();

    DetachedPicture(const DetachedPicture&) = delete;
    DetachedPicture& operator=(const DetachedPicture&) = delete;

private:
    BoardModel& model_;
    PictureSink& picture_;
    NullPictureSink detached_;
    std::array<std::int8_t, CellCount> valuesBefore_;
};

} // namespace kazoru
