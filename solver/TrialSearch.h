#pragma once

// Naked and hidden singles alternating with a one-level trial search, on a CandidateGrid.
//
// Every placement happens in the same order and with the same outcome as a plain scan of the
// whole field would give: the grid's bitsets only skip cells and units where a scan would do
// nothing, and a trial is run again after an elimination only when the memo cannot vouch for
// its outcome. What the main line (outside any trial) places, and every elimination, is
// recorded for the caller to carry over to the board model.

#include "CandidateGrid.h"
#include "TrialMemo.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace kazoru {

class TrialSearch {
public:
    // cancel, when given, is polled between trials; once it reads true the search stops.
    TrialSearch(CandidateGrid& grid, const std::atomic<bool>* cancel);

    // Changes state: runs the whole search on the grid.
    void SolveWithTrials();

    bool Cancelled() const { return cancelled_; }
    int ErrorCount() const { return errorCount_; }
    int RawScore() const { return rawScore_; }
    const std::vector<Placement>& MainLine() const { return mainLine_; }
    const std::vector<Placement>& Eliminations() const { return eliminations_; }
    // The work done: trials run, placements and their undos.
    std::int64_t SetCellCalls() const { return setCellCalls_; }
    std::int64_t Trials() const { return trials_; }

private:
    void FindNakedSingles();
    void FindHiddenSingles();
    bool PlaceHiddenSinglesOf(int digit);
    // One pass over the trials in scan order; true when one ran into a contradiction and its
    // candidate was eliminated.
    bool ScanTrials();
    // The trial's outcome from the memo or from a run; true when it eliminated the candidate.
    bool TryCandidate(int cell, int digit);
    TrialMemo::Outcome RunTrial(int cell, int digit);
    void Place(int cell, int digit);
    bool TrialDecided() const;
    bool CancelRequested() const;
    bool Robust(const void* record) const;
    void DumpMismatch(const void* record) const;

    CandidateGrid& grid_;
    TrialMemo memo_;
    const std::atomic<bool>* cancel_;
    bool cancelled_ = false;
    int errorCount_ = 0;
    int rawScore_ = 0; // NakedSingleBit | HiddenSingleBit, plus EliminationScore per elimination
    int foundBits_ = 0; // the score bits set by the deductions since the caller cleared them
    bool inTrial_ = false;
    std::vector<Placement> trialPlacements_; // of the trial running
    Removals removed_; // by the last trial, or by the main line before a scan
    RowLines scanStart_; // the main line's candidates when the memo last heard of it
    std::vector<Placement> mainLine_;
    std::vector<Placement> eliminations_;
    std::int64_t setCellCalls_ = 0;
    std::int64_t trials_ = 0;
};

} // namespace kazoru
