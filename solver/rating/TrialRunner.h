#pragma once

// Runs trials on one grid: places the candidate, runs the singles, takes everything back and
// tells the memo what the trial found and what it removed. A search that shares its scan
// among threads gives each thread a runner with a grid of its own, at the main line's position.

#include "CandidateGrid.h"
#include "Singles.h"
#include "TrialMemo.h"

#include <cstdint>
#include <vector>

namespace kazoru {

class TrialRunner {
public:
    explicit TrialRunner(CandidateGrid& grid)
        : grid_(grid)
        , singles_(grid)
    {
    }

    CandidateGrid& Grid() { return grid_; }

    // Changes state: runs the trial of digit at cell from the grid's position, which must be
    // the main line's resting position, and remembers its outcome in the memo, if one is
    // given, unless it is a contradiction; `knownBits` are the score bits set already.
    TrialMemo::Outcome Run(int cell, int digit, int knownBits, TrialMemo* memo);

    // The work done: trials run, placements and their undos.
    std::int64_t SetCellCalls() const { return setCellCalls_; }
    std::int64_t Trials() const { return trials_; }

private:
    CandidateGrid& grid_;
    Singles singles_;
    std::vector<Placement> placed_;
    Removals removed_;
    std::int64_t setCellCalls_ = 0;
    std::int64_t trials_ = 0;
};

} // namespace kazoru
