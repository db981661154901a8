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
//
// The search runs on its own copy of the position and writes the board model only at its end.
// A search that is cancelled leaves the model exactly as it was.

#include "TrialMemoUse.h"

#include <BoardModel.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace kazoru {

struct SolveOptions {
    // Polled between trials: once another thread sets it, the search stops soon, the model
    // stays as it was and the report says Cancelled.
    const std::atomic<bool>* Cancel = nullptr;
    // The most threads the search may use, the calling thread included. More than one pays
    // off on large layouts when nothing else runs beside the solve (one puzzle at a time);
    // small layouts are always solved on the calling thread alone. The result is the same.
    int Threads = 1;
    // Whether the trial search keeps a memo of its trials (TrialMemoUse.h); every way gives
    // the same result, the memo only saves work.
    TrialMemoUse Memo = TrialMemoUse::ByLayout;
};

struct SolveReport {
    std::string StatusText; // the status line after the solve
    int RawScore = 0; // Level before it became the displayed level: 0..19
    // The work done: placements and removals, trials and undos included, and the trials run. A
    // trial whose outcome is known from an earlier run is not run again.
    std::int64_t SetCellCalls = 0;
    std::int64_t Trials = 0;
    std::int64_t Eliminations = 0;
    bool Cancelled = false; // then nothing else in the report holds
};

SolveReport Solve(BoardModel& model, const SolveOptions& options);
SolveReport Solve(BoardModel& model); // no options: runs to its end

// What Solve would leave in the model's Level, ErrorCount and EmptyCount, from the same search,
// for callers that want the rating alone: the model stays as it is.
struct RatedPosition {
    int Level = 0;
    int ErrorCount = 0;
    int EmptyCount = 0;
    bool Cancelled = false; // then nothing else holds
};
RatedPosition Rate(const BoardModel& model, const SolveOptions& options);

} // namespace kazoru
