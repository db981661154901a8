#include "LayoutCheck.h"

#include "PointSymmetry.h"

#include <BoardTypes.h>
#include <Texts.h>

#include <algorithm>

namespace kazoru::maker {

LayoutProblem CheckLayout(std::span<const std::int32_t> frames, bool symmetric)
{
    if (frames.empty())
        return LayoutProblem::NoFrames;
    if (frames.size() > static_cast<std::size_t>(MaxFrameEntries))
        return LayoutProblem::TooManyFrames;
    if (!std::ranges::all_of(frames, IsRasterFramePos))
        return LayoutProblem::OffRaster;
    if (symmetric && !PointSymmetry(frames).IsSymmetric(frames))
        return LayoutProblem::NotSymmetric;
    return LayoutProblem::None;
}

std::string_view LayoutProblemText(LayoutProblem problem)
{
    switch (problem) {
    case LayoutProblem::None:
        break;
    case LayoutProblem::NoFrames:
        return texts::NoFrames;
    case LayoutProblem::TooManyFrames:
        return texts::MakerTooManyFrames;
    case LayoutProblem::OffRaster:
        return texts::MakerFramesOffRaster;
    case LayoutProblem::NotSymmetric:
        return texts::MakerLayoutNotSymmetric;
    case LayoutProblem::NoSolution:
        return texts::MakerLayoutWithoutSolution;
    }
    return {};
}

} // namespace kazoru::maker
