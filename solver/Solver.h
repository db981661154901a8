#pragma once

// The solver: naked and hidden singles alternating with a one-level trial search in which a
// candidate whose trial runs into a contradiction is eliminated, and the level rating.
//
// Solve works on a board model as the user left it (normal mode, Pieces holding the entered
// pieces above the bottom mark). Afterwards:
//  - the board holds the entered digits and every digit the search kept;
//  - Pieces holds the entered pieces, the solve checkpoint (EndMark) and the search's pieces,
//    with PiecesTop lowered by exactly one slot from where the search left it: the last piece
//    placed lies at the write position; when nothing was placed the list is as before;
//  - block counters include the eliminations; a rebuild takes them away again;
//  - ErrorCount is non-zero exactly when the position itself contradicts;
//  - Level holds the displayed level 0..3.

#include <BoardModel.h>

#include <cstdint>
#include <string>

namespace kazoru {

struct SolveReport {
    std::string StatusText; // the status line after the solve
    int RawScore = 0; // Level before it became the displayed level: 0..19
    std::int64_t SetCellCalls = 0; // placements and removals, trials and undos included
    std::int64_t Trials = 0;
    std::int64_t Eliminations = 0;
};

SolveReport Solve(BoardModel& model);

} // namespace kazoru
