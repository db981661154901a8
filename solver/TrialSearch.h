#pragma once

// Naked and hidden singles alternating with a one-level trial search, on a CandidateGrid.
//
// Every placement happens in the same order and with the same outcome as a plain scan of the
// whole field would give: the grid's bitsets only skip cells and units where a scan would do
// nothing. What the main line (outside any trial) places, and every elimination, is recorded
// for the caller to carry over to the board model.

#include "CandidateGrid.h"

#include <cstdint>
#include <vector>

namespace kazoru {

struct Placement {
    int Cell;
    int Digit;
};

class TrialSearch {
public:
    explicit TrialSearch(CandidateGrid& grid);

    void SolveWithTrials();

    int ErrorCount() const { return errorCount_; }
    int RawScore() const { return rawScore_; }
    const std::vector<Placement>& MainLine() const { return mainLine_; }
    const std::vector<Placement>& Eliminations() const { return eliminations_; }
    std::int64_t SetCellCalls() const { return setCellCalls_; }
    std::int64_t Trials() const { return trials_; }

private:
    void FindNakedSingles();
    void FindHiddenSingles();
    bool PlaceHiddenSinglesOf(int digit);
    // Runs one trial; true when it ran into a contradiction and the candidate was eliminated.
    bool TryCandidate(int cell, int digit);
    void Place(int cell, int digit);

    CandidateGrid& grid_;
    int errorCount_ = 0;
    int rawScore_ = 0; // NakedSingleBit | HiddenSingleBit, plus EliminationScore per elimination
    bool inTrial_ = false;
    std::vector<Placement> mainLine_;
    std::vector<Placement> eliminations_;
    std::int64_t setCellCalls_ = 0;
    std::int64_t trials_ = 0;
};

} // namespace kazoru
