#pragma once

// Whole-state comparison of two board models, for "nothing changed" checks.

#include <BoardModel.h>

#include <algorithm>

namespace kazoru::testing {

inline bool SamePieces(const BoardModel& a, const BoardModel& b)
{
    return a.PiecesTop == b.PiecesTop
        && std::equal(a.Pieces.begin(), a.Pieces.begin() + a.PiecesTop, b.Pieces.begin());
}

inline bool SameState(const BoardModel& a, const BoardModel& b)
{
    return a.Board == b.Board && a.FramesEnd == b.FramesEnd
        && std::equal(a.Frames.begin(), a.Frames.begin() + a.FramesEnd + 1, b.Frames.begin())
        && SamePieces(a, b) && a.EmptyCount == b.EmptyCount && a.Mode == b.Mode;
}

} // namespace kazoru::testing
