#pragma once

// Which frame layouts the maker takes: 1 to 324 frames, every one on the 3-cell raster (off it
// the rating search's boxes are only partly covered and its level means nothing), and with the
// symmetric option a layout that is point-symmetric itself.

#include <cstdint>
#include <span>
#include <string_view>

namespace kazoru::maker {

enum class LayoutProblem {
    None,
    NoFrames,
    TooManyFrames,
    OffRaster, // a frame off the raster, or not inside the field
    NotSymmetric,
    NoSolution, // found only when making: no digits fill the layout
};

LayoutProblem CheckLayout(std::span<const std::int32_t> frames, bool symmetric);

// The message for a problem other than None.
std::string_view LayoutProblemText(LayoutProblem problem);

} // namespace kazoru::maker
