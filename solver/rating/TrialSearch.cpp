#include "TrialSearch.h"

#include "Rating.h"

#include <algorithm>

namespace kazoru {

namespace {

constexpr int BothBits = NakedSingleBit | HiddenSingleBit;
// The cells of one run of a shared scan. Threads help only where the layout has several times
// as many covered cells as a run: below that a scan is over before they could take part.
constexpr int RunCells = 30;
constexpr int CellsForWorkers = 1000;

} // namespace

TrialSearch::TrialSearch(
    CandidateGrid& grid, const std::atomic<bool>* cancel, int threads, TrialMemoUse memoUse)
    : grid_(grid)
    , memoStart_(TrialMemoStartFor(memoUse, static_cast<int>(grid.Layout().CoveredCells().size())))
    , runner_(grid)
    , cancel_(cancel)
    , mainLine_(grid)
{
    if (threads > 1 && std::ssize(grid.Layout().CoveredCells()) >= CellsForWorkers)
        workers_ = std::make_unique<ScanWorkers>(grid, threads - 1);
}

std::int64_t TrialSearch::SetCellCalls() const
{
    return static_cast<std::int64_t>(mainLinePlaced_.size()) + runner_.SetCellCalls()
        + (workers_ ? workers_->SetCellCalls() : 0);
}

std::int64_t TrialSearch::Trials() const
{
    return runner_.Trials() + (workers_ ? workers_->Trials() : 0);
}

bool TrialSearch::CancelRequested() const
{
    return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
}

// A known outcome counts as if the trial had run: its score bits are those a run would set,
// or bits already set. The runner's grid is at the main line's position between trials.
bool TrialSearch::ScanRun(int run, TrialRunner& runner, int knownBits,
    const std::atomic<int>& firstContradiction, RunOutcome& outcome)
{
    const CandidateGrid& grid = runner.Grid();
    const auto& cells = grid.Layout().CoveredCells();
    const auto end
        = cells.begin() + std::min<std::ptrdiff_t>((run + 1) * RunCells, std::ssize(cells));
    for (auto cell = cells.begin() + run * RunCells; cell != end; ++cell) {
        if (grid.Value(*cell) != 0)
            continue;
        for (std::uint16_t digits = grid.Candidates(*cell); digits != 0; digits &= digits - 1) {
            if (CancelRequested()) {
                cancelled_ = true;
                return false;
            }
            if (firstContradiction.load(std::memory_order_relaxed) < run)
                return true;
            const int digit = std::countr_zero(digits);
            TrialMemo* memo = memo_ ? &*memo_ : nullptr;
            const std::optional<TrialMemo::Outcome> known
                = memo ? memo->Recall(*cell, digit, grid, knownBits == BothBits) : std::nullopt;
            const TrialMemo::Outcome trial
                = known ? *known : runner.Run(*cell, digit, knownBits, memo);
            outcome.ScoreBits |= trial.ScoreBits;
            if (trial.Contradiction) {
                outcome.Cell = *cell;
                outcome.Digit = digit;
                return true;
            }
        }
    }
    return true;
}

// Every thread takes the next run while no run before it has met a contradiction; so every
// run before the first one that did has been scanned whole.
bool TrialSearch::ScanTrials()
{
    const int runs
        = static_cast<int>((grid_.Layout().CoveredCells().size() + RunCells - 1) / RunCells);
    runOutcomes_.assign(runs, {});
    std::atomic<int> next = 0;
    std::atomic<int> firstContradiction = runs;
    const int knownBits = rawScore_ & BothBits;
    const auto scan = [&](TrialRunner& runner) {
        for (int run = next++; run < firstContradiction; run = next++) {
            if (!ScanRun(run, runner, knownBits, firstContradiction, runOutcomes_[run]))
                return;
            if (runOutcomes_[run].Cell < 0)
                continue;
            int first = firstContradiction;
            while (run < first && !firstContradiction.compare_exchange_weak(first, run)) { }
        }
    };
    if (workers_)
        workers_->RunTogether(grid_, runner_, scan);
    else
        scan(runner_);
    if (cancelled_)
        return false;
    for (const RunOutcome& outcome : runOutcomes_) {
        rawScore_ |= outcome.ScoreBits;
        if (outcome.Cell >= 0) {
            Eliminate(outcome.Cell, outcome.Digit);
            return true;
        }
    }
    return false;
}

void TrialSearch::Eliminate(int cell, int digit)
{
    grid_.Eliminate(cell, digit);
    eliminations_.push_back({ cell, digit });
    if (rawScore_ < EliminationScoreCap)
        rawScore_ += EliminationScore;
}

bool TrialSearch::MemoDue() const
{
    return memoStart_ == TrialMemoStart::AtOnce
        || (memoStart_ == TrialMemoStart::AtFirstElimination && !eliminations_.empty());
}

// Cycles of main-line deductions and a trial scan; a contradicting trial starts a new cycle.
// Between the deductions and the scan the memo, once started, hears what the main line removed.
void TrialSearch::SolveWithTrials()
{
    for (;;) {
        mainLine_.Reset();
        mainLine_.FindHiddenSingles(mainLinePlaced_, false, 0);
        rawScore_ |= mainLine_.FoundBits();
        if (mainLine_.ErrorCount() != 0 || grid_.EmptyCount() == 0)
            return;
        if (memo_) {
            grid_.RemovedSince(scanStart_, removed_);
            memo_->NoteMainLine(removed_);
            grid_.CopyRowLines(scanStart_);
        } else if (MemoDue()) {
            memo_.emplace(grid_);
            grid_.CopyRowLines(scanStart_);
        }
        if (!ScanTrials())
            return;
    }
}

} // namespace kazoru
