#include "TrialSearch.h"

#include "Rating.h"

#include <bit>

namespace kazoru {

TrialSearch::TrialSearch(CandidateGrid& grid, const std::atomic<bool>* cancel)
    : grid_(grid)
    , memo_(grid.Layout())
    , cancel_(cancel)
{
    grid_.CopyRowLines(scanStart_);
}

void TrialSearch::Place(int cell, int digit)
{
    grid_.Place(cell, digit);
    ++setCellCalls_;
    (inTrial_ ? trialPlacements_ : mainLine_).push_back({ cell, digit });
}

// Passes over the field in row-major order until one places nothing; a cell without
// candidates counts as an error and ends the call at once.
void TrialSearch::FindNakedSingles()
{
    for (;;) {
        bool placed = false;
        for (int cell = grid_.NextNakedCell(0); cell >= 0; cell = grid_.NextNakedCell(cell + 1)) {
            const std::uint16_t candidates = grid_.Candidates(cell);
            if (candidates == 0) {
                ++errorCount_;
                return;
            }
            Place(cell, std::countr_zero(candidates));
            placed = true;
            if (TrialDecided())
                return;
        }
        if (!placed)
            return;
        foundBits_ |= NakedSingleBit;
    }
}

bool TrialSearch::PlaceHiddenSinglesOf(int digit)
{
    bool placed = false;
    for (int unit = grid_.NextSingleUnit(digit, 0); unit >= 0;
         unit = grid_.NextSingleUnit(digit, unit + 1)) {
        Place(grid_.SingleCellOf(unit, digit), digit);
        placed = true;
        if (TrialDecided())
            break;
    }
    return placed;
}

// Sweeps of naked singles, then every unit for each digit, until a sweep's unit scan places
// nothing. An error met on the way does not stop the sweeps.
void TrialSearch::FindHiddenSingles()
{
    for (;;) {
        FindNakedSingles();
        bool placed = false;
        for (int digit = 1; digit <= DigitCount && !TrialDecided(); ++digit)
            placed |= PlaceHiddenSinglesOf(digit);
        if (!placed || TrialDecided())
            return;
        foundBits_ |= HiddenSingleBit;
    }
}

// Runs from the main line's resting position and takes back all it placed; its removals are
// what the memo keeps with its outcome.
TrialMemo::Outcome TrialSearch::RunTrial(int cell, int digit)
{
    ++trials_;
    trialPlacements_.clear();
    grid_.BeginTrial();
    inTrial_ = true;
    foundBits_ = 0;
    Place(cell, digit);
    errorCount_ = 0;
    FindHiddenSingles();
    inTrial_ = false;
    const TrialMemo::Outcome outcome { grid_.EmptiedCell(), foundBits_, grid_.EmptiedUnit() };
    setCellCalls_ += grid_.EndTrial(removed_);
    if (!outcome.Contradiction)
        memo_.Remember(cell, digit, outcome, removed_, trialPlacements_);
    return outcome;
}

// A known outcome counts as if the trial had run: its score bits are those a run would set,
// or bits already set.
bool TrialSearch::TryCandidate(int cell, int digit)
{
    constexpr int BothBits = NakedSingleBit | HiddenSingleBit;
    const std::optional<TrialMemo::Outcome> known
        = memo_.Recall(cell, digit, grid_, (rawScore_ & BothBits) == BothBits);
    const TrialMemo::Outcome outcome = known ? *known : RunTrial(cell, digit);
    rawScore_ |= outcome.ScoreBits;
    if (!outcome.Contradiction)
        return false;
    grid_.Eliminate(cell, digit);
    eliminations_.push_back({ cell, digit });
    if (rawScore_ < EliminationScoreCap)
        rawScore_ += EliminationScore;
    return true;
}

// A cell without candidates makes the trial end in a contradiction whatever it does next, since
// the cell stays so and the last pass of naked singles meets it. Once both score bits are set,
// nothing else that the trial could do counts.
bool TrialSearch::TrialDecided() const
{
    constexpr int BothBits = NakedSingleBit | HiddenSingleBit;
    return inTrial_ && grid_.EmptiedCell() && ((rawScore_ | foundBits_) & BothBits) == BothBits;
}

bool TrialSearch::CancelRequested() const
{
    return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
}

bool TrialSearch::ScanTrials()
{
    for (const int cell : grid_.Layout().CoveredCells()) {
        if (grid_.Value(cell) != 0)
            continue;
        for (std::uint16_t digits = grid_.Candidates(cell); digits != 0; digits &= digits - 1) {
            if (CancelRequested()) {
                cancelled_ = true;
                return false;
            }
            if (TryCandidate(cell, std::countr_zero(digits)))
                return true;
        }
    }
    return false;
}

// Cycles of main-line deductions and a trial scan; a contradicting trial starts a new cycle.
// Between the deductions and the scan the memo hears what the main line removed.
void TrialSearch::SolveWithTrials()
{
    for (;;) {
        errorCount_ = 0;
        foundBits_ = 0;
        FindHiddenSingles();
        rawScore_ |= foundBits_;
        if (errorCount_ != 0 || grid_.EmptyCount() == 0)
            return;
        grid_.RemovedSince(scanStart_, removed_);
        memo_.NoteMainLine(removed_);
        grid_.CopyRowLines(scanStart_);
        if (!ScanTrials())
            return;
    }
}

} // namespace kazoru
