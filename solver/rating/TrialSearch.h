#pragma once

// Naked and hidden singles alternating with a one-level trial search, on a CandidateGrid.
//
// Every placement happens in the same order and with the same outcome as a plain scan of the
// whole field would give: the grid's bitsets only skip cells and units where a scan would do
// nothing, and a trial is run again after an elimination only when the memo cannot vouch for
// its outcome (once the search keeps a memo: TrialMemoUse.h). What the main line (outside any
// trial) places, and every elimination, is recorded for the caller to carry over to the board
// model.
//
// A scan may be shared among threads: it is cut into runs of cells that the threads take in
// order, each thread trying the candidates of its run on a grid of its own. The first run, in
// scan order, whose trials met a contradiction decides the elimination, and only the score
// bits of the trials up to that one count, as if the scan had run alone; what the threads
// found beyond it stays in the memo.

#include "CandidateGrid.h"
#include "ScanWorkers.h"
#include "Singles.h"
#include "TrialMemo.h"
#include "TrialMemoUse.h"
#include "TrialRunner.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kazoru {

class TrialSearch {
public:
    // cancel, when given, is polled between trials; once it reads true the search stops.
    // `threads` is the most threads the scans may use, the caller's included.
    TrialSearch(
        CandidateGrid& grid, const std::atomic<bool>* cancel, int threads, TrialMemoUse memoUse);

    // Changes state: runs the whole search on the grid.
    void SolveWithTrials();

    bool Cancelled() const { return cancelled_; }
    int ErrorCount() const { return mainLine_.ErrorCount(); }
    int RawScore() const { return rawScore_; }
    const std::vector<Placement>& MainLine() const { return mainLinePlaced_; }
    const std::vector<Placement>& Eliminations() const { return eliminations_; }
    // The work done: trials run, placements and their undos.
    std::int64_t SetCellCalls() const;
    std::int64_t Trials() const;

private:
    // What the trials of one run of cells found: the score bits of those up to the first
    // contradiction, and that contradiction's cell (else -1) and digit.
    struct RunOutcome {
        int ScoreBits = 0;
        int Cell = -1;
        int Digit = 0;
    };

    // One pass over the trials in scan order; true when one ran into a contradiction and its
    // candidate was eliminated.
    bool ScanTrials();
    // Changes state: tries the candidates of one run of cells, and stops early once a run
    // before it has met a contradiction (firstContradiction below run); false when cancelled.
    bool ScanRun(int run, TrialRunner& runner, int knownBits,
        const std::atomic<int>& firstContradiction, RunOutcome& outcome);
    void Eliminate(int cell, int digit);
    // Whether the memo is to start before the next scan.
    bool MemoDue() const;
    bool CancelRequested() const;

    CandidateGrid& grid_;
    std::optional<TrialMemo> memo_; // from when memoStart_ says
    TrialMemoStart memoStart_;
    TrialRunner runner_;
    std::unique_ptr<ScanWorkers> workers_;
    const std::atomic<bool>* cancel_;
    std::atomic<bool> cancelled_ = false;
    Singles mainLine_;
    std::vector<Placement> mainLinePlaced_;
    int rawScore_ = 0; // NakedSingleBit | HiddenSingleBit, plus EliminationScore per elimination
    Removals removed_; // by the main line before a scan
    RowLines scanStart_; // the main line's candidates when the memo last heard of it
    std::vector<RunOutcome> runOutcomes_;
    std::vector<Placement> eliminations_;
};

} // namespace kazoru
