#include "TrialSearch.h"

#include "Rating.h"

#include <bit>

namespace kazoru {

TrialSearch::TrialSearch(CandidateGrid& grid)
    : grid_(grid)
{
}

void TrialSearch::Place(int cell, int digit)
{
    grid_.Place(cell, digit);
    ++setCellCalls_;
    if (!inTrial_)
        mainLine_.push_back({ cell, digit });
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
        }
        if (!placed)
            return;
        rawScore_ |= NakedSingleBit;
    }
}

// A scan that finds no single sets the digit aside until one of its counts changes.
bool TrialSearch::PlaceHiddenSinglesOf(int digit)
{
    bool placed = false;
    for (int unit = grid_.NextSingleUnit(digit, 0); unit >= 0;
         unit = grid_.NextSingleUnit(digit, unit + 1)) {
        Place(grid_.SingleCellOf(unit, digit), digit);
        placed = true;
    }
    if (!placed)
        grid_.NoSingleUnits(digit);
    return placed;
}

// Sweeps of naked singles, then every unit for each digit, until a sweep's unit scan places
// nothing. An error met on the way does not stop the sweeps.
void TrialSearch::FindHiddenSingles()
{
    for (;;) {
        FindNakedSingles();
        bool placed = false;
        for (int digit = 1; digit <= DigitCount; ++digit)
            placed |= PlaceHiddenSinglesOf(digit);
        if (!placed)
            return;
        rawScore_ |= HiddenSingleBit;
    }
}

bool TrialSearch::TryCandidate(int cell, int digit)
{
    ++trials_;
    grid_.BeginTrial();
    inTrial_ = true;
    Place(cell, digit);
    errorCount_ = 0;
    FindHiddenSingles();
    inTrial_ = false;
    setCellCalls_ += grid_.EndTrial();
    if (errorCount_ == 0)
        return false;
    grid_.Eliminate(cell, digit);
    eliminations_.push_back({ cell, digit });
    if (rawScore_ < EliminationScoreCap)
        rawScore_ += EliminationScore;
    return true;
}

// Cycles of main-line deductions and a trial scan; a contradicting trial starts a new cycle.
void TrialSearch::SolveWithTrials()
{
    for (;;) {
        errorCount_ = 0;
        FindHiddenSingles();
        if (errorCount_ != 0 || grid_.EmptyCount() == 0)
            return;
        bool eliminated = false;
        for (const int cell : grid_.CoveredCells()) {
            if (grid_.Value(cell) != 0)
                continue;
            for (std::uint16_t digits = grid_.Candidates(cell); digits != 0 && !eliminated;
                 digits &= digits - 1)
                eliminated = TryCandidate(cell, std::countr_zero(digits));
            if (eliminated)
                break;
        }
        if (!eliminated)
            return;
    }
}

} // namespace kazoru
