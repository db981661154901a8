#include "PuzzleLists.h"

#include <algorithm>

namespace kazoru::storage {

PuzzleLists PuzzleListsOf(const BoardModel& model)
{
    PuzzleLists lists;
    const std::span<const std::int32_t> frames = model.FrameList();
    lists.Frames.assign(frames.begin(), frames.end());
    // The slot at PiecesTop holds no defined value, so the list ends there at the latest.
    const auto bottom = model.Pieces.begin() + 1;
    const auto top = model.Pieces.begin() + model.PiecesTop;
    lists.Pieces.assign(bottom, std::find(bottom, top, EndMark));
    return lists;
}

} // namespace kazoru::storage
