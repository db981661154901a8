#include "TrialRunner.h"

namespace kazoru {

TrialMemo::Outcome TrialRunner::Run(int cell, int digit, int knownBits, TrialMemo* memo)
{
    ++trials_;
    placed_.clear();
    grid_.BeginTrial();
    grid_.Place(cell, digit);
    placed_.push_back({ cell, digit });
    singles_.Reset();
    singles_.FindHiddenSingles(placed_, true, knownBits);
    const TrialMemo::Outcome outcome { grid_.EmptiedCell(), singles_.FoundBits() };
    if (memo == nullptr) {
        setCellCalls_ += static_cast<std::int64_t>(placed_.size()) + grid_.EndTrial();
        return outcome;
    }
    setCellCalls_ += static_cast<std::int64_t>(placed_.size()) + grid_.EndTrial(removed_);
    if (!outcome.Contradiction)
        memo->Remember(cell, digit, outcome, removed_, placed_, grid_);
    return outcome;
}

} // namespace kazoru
