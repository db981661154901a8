#include "PuzzleLists.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace kazoru::storage {

PuzzleLists PuzzleListsOf(const BoardModel& model)
{
    PuzzleLists lists;
    lists.Frames.assign(model.Frames.begin(), model.Frames.begin() + model.FramesEnd);
    // The slot at PiecesTop holds no defined value, so the list ends there at the latest.
    const auto bottom = model.Pieces.begin() + 1;
    const auto top = model.Pieces.begin() + model.PiecesTop;
    lists.Pieces.assign(bottom, std::find(bottom, top, EndMark));
    return lists;
}

void LoadPuzzleLists(BoardModel& model, const PuzzleLists& lists)
{
    assert(model.FramesEnd + std::ssize(lists.Frames) <= MaxFrameEntries);
    assert(model.PiecesTop - 1 + std::ssize(lists.Pieces) <= MaxPieceEntries);
    for (const std::int32_t pos : lists.Frames)
        model.Frames[model.FramesEnd++] = pos;
    model.Frames[model.FramesEnd] = EndMark;
    for (const std::int32_t code : lists.Pieces)
        model.PushPiece(code);
    model.RebuildBoard(); // writes the end mark above the last piece
}

} // namespace kazoru::storage
