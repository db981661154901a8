#pragma once

// The two lists that a puzzle file keeps, and their way into and out of the board model.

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

// Puts lists that fit the board model into a model that has just been reset, then rebuilds it;
// the rebuild drops the pieces that the frames or the placement rule do not allow.
void LoadPuzzleLists(BoardModel& model, const PuzzleLists& lists);

} // namespace kazoru::storage
