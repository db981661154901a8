#include "HandOverSearch.h"

#include <algorithm>
#include <limits>

namespace kazoru {

namespace {

// The depth-first search's budget: this work (guesses times covered cells) in guesses, within
// the bounds: on the whole raster about 22,000 guesses, 0.2 to 0.5 s. A smaller budget handed
// many of the maker's uniqueness checks on 324 frames over, where the learning search's
// clauses cost more than the rest of the depth-first search would have (a try at level 3
// took three times as long with a twentieth of this).
constexpr std::int64_t BudgetWork = 80'000'000;
constexpr std::int64_t SmallestBudget = 500;
constexpr std::int64_t LargestBudget = 200'000;

// In CountAfterTaking the learning search is kept with its clauses, and a check handed over
// costs it some milliseconds: there the depth-first search gets this work only (on the whole
// raster about 280 guesses, a few milliseconds; the maker there at level 3 took a fifth longer
// with four times as much, and twice as long with sixteen times).
constexpr std::int64_t AfterTakingWork = 1'000'000;

// The conflicts the solver may take to find a second solution beside the one it has found,
// before the probes take over.
constexpr std::int64_t ForbiddenConflicts = 200;

// The depth-first search's guesses for each frame where it seeks a second solution near the first.
constexpr std::int64_t NearbyGuesses = 64;

bool FrameHolds(std::int32_t frame, int cellIndex)
{
    const int row = RowOf(cellIndex) - RowOf(frame);
    const int column = ColumnOf(cellIndex) - ColumnOf(frame);
    return row >= 0 && row < FrameSize && column >= 0 && column < FrameSize;
}

// A classic frame fits in the smallest bitset; only larger layouts need the learning search.
constexpr int OneFrameCells = 2 * CompleteLayout::WordBits;

bool IsSet(const std::atomic<bool>* flag)
{
    return flag != nullptr && flag->load(std::memory_order_relaxed);
}

// The depth-first search's guesses for this work on the layout, within the bounds.
std::int64_t GuessesFor(std::int64_t work, const CompleteLayout& layout)
{
    return std::clamp(work / std::max(1, layout.CoveredCount()), SmallestBudget, LargestBudget);
}

} // namespace

HandOverSearch::HandOverSearch(
    const CompleteLayout& layout, std::int64_t budget, std::int64_t afterTaking)
    : layout_(layout)
    , depthFirst_(MakeDepthFirstEngine(layout))
    , learning_(layout)
    , budget_(budget)
    , afterTakingBudget_(afterTaking)
    , candidates_(layout.CoveredCount())
{
}

std::int64_t HandOverSearch::BudgetFor(const CompleteLayout& layout)
{
    return GuessesFor(BudgetWork, layout);
}

std::int64_t HandOverSearch::AfterTakingBudgetFor(const CompleteLayout& layout)
{
    return GuessesFor(AfterTakingWork, layout);
}

void HandOverSearch::Run(std::span<const std::int32_t> givens, const SearchLimits& limits,
    SplitMix64* random, SearchResult& result)
{
    if (SettledDepthFirst(givens, limits, budget_, random, result))
        return;
    if (depthFirst_->Deduce(givens, candidates_)) {
        learning_.Start(candidates_, random);
        const Outcome outcome = CountWithLearning(givens, limits, random != nullptr, result);
        result.Complete = outcome != Outcome::Stopped;
    }
}

void HandOverSearch::CountAfterTaking(std::span<const std::int32_t> givens,
    std::span<const std::int32_t> taken, const SearchLimits& limits, SearchResult& result)
{
    if (SettledDepthFirst(givens, CountingToTwo(limits), afterTakingBudget_, nullptr, result))
        return;
    if (!kept_) {
        kept_ = std::make_unique<LearningSearch>(layout_);
        kept_->StartOpen();
    }
    const Outcome outcome = kept_->FindAssuming(givens, taken, limits, result);
    result.Complete = outcome != Outcome::Stopped;
    if (result.Complete) // the solution that holds every taken piece, beside any found here
        ++result.Count;
}

// Solution after solution, each forbidden once found. With a limit of 2, when the first
// solution is not the only one but the second is hard to reach from it, other ways first
// (SecondSolutionNearby, then SecondByProbes): the solver given no more than a clause that
// forbids the first solution stays near it and can search long there.
auto HandOverSearch::CountWithLearning(std::span<const std::int32_t> givens,
    const SearchLimits& limits, bool oneWanted, SearchResult& result) -> Outcome
{
    constexpr std::int64_t Unbounded = std::numeric_limits<std::int64_t>::max();
    const int limit = oneWanted ? 1 : std::max(1, limits.SolutionLimit);
    Outcome outcome = learning_.Next(limits, Unbounded, result);
    if (outcome != Outcome::Found || limit == 1)
        return outcome;
    if (limit == 2 && SecondSolutionNearby(givens, limits, result))
        return Outcome::Found;
    outcome = learning_.Next(limits, limit == 2 ? ForbiddenConflicts : Unbounded, result);
    while (outcome == Outcome::Found && result.Count < limit)
        outcome = learning_.Next(limits, Unbounded, result);
    if (outcome == Outcome::OutOfConflicts)
        outcome = learning_.SecondByProbes(limits, result);
    return outcome;
}

// The depth-first search within the budget: true when it settled the count or the limits
// stopped it; else what it found is dropped (StartAgain) for the learning search.
bool HandOverSearch::SettledDepthFirst(std::span<const std::int32_t> givens,
    const SearchLimits& limits, std::int64_t budget, SplitMix64* random, SearchResult& result)
{
    SearchLimits budgeted = limits;
    budgeted.GuessLimit = std::min(limits.GuessLimit, budget);
    depthFirst_->Run(givens, budgeted, random, result);
    if (result.Complete || result.Guesses >= limits.GuessLimit || IsSet(limits.Cancel))
        return true;
    StartAgain(result);
    return false;
}

// Drops what a search found, but its guesses.
void HandOverSearch::StartAgain(SearchResult& result)
{
    result.Count = 0;
    result.Solution.clear();
    result.DifferingCells.clear();
    result.Complete = true;
}

// Where a layout has many solutions, another one mostly differs from the first within one
// frame: with the rest of the first solution given, the depth-first search settles that in a
// moment. True, with both solutions in result, when it finds one so.
bool HandOverSearch::SecondSolutionNearby(
    std::span<const std::int32_t> givens, const SearchLimits& limits, SearchResult& result)
{
    std::int64_t guesses = result.Guesses;
    for (const std::int32_t frame : layout_.Frames()) {
        nearby_.assign(givens.begin(), givens.end());
        for (int cell = 0; cell < layout_.CoveredCount(); ++cell) {
            const int cellIndex = layout_.CoveredCells()[cell];
            if (!FrameHolds(frame, cellIndex))
                nearby_.push_back(EncodePiece(result.Solution[cell], cellIndex));
        }
        const SearchLimits nearbyLimits { .SolutionLimit = 2,
            .GuessLimit = std::min(NearbyGuesses, limits.GuessLimit - guesses),
            .Cancel = limits.Cancel };
        depthFirst_->Run(nearby_, nearbyLimits, nullptr, nearbyResult_);
        guesses += nearbyResult_.Guesses;
        if (nearbyResult_.Count == 2) {
            std::swap(result, nearbyResult_);
            result.Guesses = guesses;
            return true;
        }
        if (guesses >= limits.GuessLimit || IsSet(limits.Cancel))
            break;
    }
    result.Guesses = guesses;
    return false;
}

std::unique_ptr<SearchEngine> MakeSearchEngine(const CompleteLayout& layout, EngineChoice choice)
{
    switch (choice) {
    case EngineChoice::DepthFirst:
        return MakeDepthFirstEngine(layout);
    case EngineChoice::BitsetDepthFirst:
        return MakeBitSearch(layout);
    case EngineChoice::Learning:
        return std::make_unique<HandOverSearch>(layout, 0, 0);
    case EngineChoice::BySize:
        break;
    }
    if (layout.CoveredCount() <= OneFrameCells)
        return MakeDepthFirstEngine(layout);
    return std::make_unique<HandOverSearch>(
        layout, HandOverSearch::BudgetFor(layout), HandOverSearch::AfterTakingBudgetFor(layout));
}

} // namespace kazoru
