#pragma once

// The two lists of a board model as vectors, and whole-state comparison of two models for
// "nothing changed" checks.

#include <BoardModel.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kazoru::testing {

inline std::vector<std::int32_t> FrameList(const BoardModel& model)
{
    const std::span<const std::int32_t> frames = model.FrameList();
    return { frames.begin(), frames.end() };
}

// Pieces[1 .. PiecesTop): the entries above the bottom mark.
inline std::vector<std::int32_t> PieceList(const BoardModel& model)
{
    return { model.Pieces.begin() + 1, model.Pieces.begin() + model.PiecesTop };
}

inline bool SamePieces(const BoardModel& a, const BoardModel& b)
{
    return a.PiecesTop == b.PiecesTop
        && std::equal(a.Pieces.begin(), a.Pieces.begin() + a.PiecesTop, b.Pieces.begin());
}

inline bool SameState(const BoardModel& a, const BoardModel& b)
{
    return a.Board == b.Board && std::ranges::equal(a.FrameList(), b.FrameList())
        && a.Frames[a.FramesEnd] == b.Frames[b.FramesEnd] // the end marks
        && SamePieces(a, b) && a.EmptyCount == b.EmptyCount && a.Mode == b.Mode;
}

} // namespace kazoru::testing
