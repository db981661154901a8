#pragma once

// The solver written straight from its rules with plain loops, as the yardstick that the fast
// solver is checked and measured against. Nothing here is clever on purpose: every naked-single
// pass visits all 3600 cells, every hidden-single sweep visits every frame and all 400 boxes for
// every digit, and every placement and undo goes through BoardModel::SetCell.
//
// It shares nothing with the fast solver but the board model and SolveReport.

#include <BoardModel.h>
#include <Solver.h>

namespace kazoru {

// The deductions, the trial search and the rating over one model. Each routine works in place
// and reports through the model's ErrorCount and Level, as the fast solver does; the counts of
// SetCell calls, trials and eliminations gather in Report().
class ReferenceSolver {
public:
    explicit ReferenceSolver(BoardModel& model)
        : model_(model)
    {
    }

    // Passes over the field placing every cell with one candidate, until a pass places nothing
    // or meets an empty cell without candidates (ErrorCount + 1, return at once).
    void FindNakedSingles();
    // Sweeps of naked singles and then, digit by digit, the only cell of a frame column, a
    // frame row or a covered raster box, until a sweep places no hidden single.
    void FindHiddenSingles();
    // The main line of deductions alternating with one-level trials; a trial that runs into a
    // contradiction eliminates its digit and restarts the search.
    void SolveWithTrials();
    // The whole solve: checkpoint, search, PiecesTop lowered by one, level and status text.
    SolveReport Solve();

    const SolveReport& Report() const { return report_; }

private:
    enum class PassOutcome { Placed, NothingPlaced, Contradiction };

    PassOutcome NakedSinglesPass();
    bool HiddenSinglesOfDigit(int digit);
    bool PlaceIfOnlyCell(const int (&unit)[FrameSize], int digit);
    bool HiddenSinglesInFrame(std::int32_t framePos, int digit);
    bool HiddenSinglesInBoxes(int digit);
    bool EliminateByTrial();
    bool TrialContradicts(int col, int row, int digit);
    void UndoTrial();
    void Eliminate(int col, int row, int digit);
    bool IsCandidate(int cellIndex, int digit) const;
    void Place(int col, int row, int digit);

    BoardModel& model_;
    SolveReport report_;
};

// Solves the model with a fresh ReferenceSolver.
SolveReport ReferenceSolve(BoardModel& model);

} // namespace kazoru
