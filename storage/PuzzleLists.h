#pragma once

// The two lists that a puzzle file keeps, and their way out of the board model; the way in is
// BoardModel::LoadPosition(lists.Frames, lists.Pieces).

#include <BoardModel.h>
#include <cstdint>
#include <vector>

namespace kazoru::storage {

// The frame positions in list order and the piece codes from the oldest upward, without end
// marks. Lists read from a file fit the board model: at most MaxFrameEntries frame positions
// whose frames lie inside the field, at most MaxPieceEntries piece codes with a digit 1..9 and a
// cell of the field.
struct PuzzleLists {
    std::vector<std::int32_t> Frames;
    std::vector<std::int32_t> Pieces;

    bool operator==(const PuzzleLists&) const = default;
};

// The frames, and the pieces below the first end mark above the bottom one: the entered
// position even while the solver's checkpoint is on the list.
PuzzleLists PuzzleListsOf(const BoardModel& model);

} // namespace kazoru::storage
