#pragma once

// The complete search on a layout of more than one frame: the depth-first search first, which
// settles nearly every puzzle in microseconds, but on a large layout with few givens can wander
// for minutes among dead ends that differ only far from where they fail. When it has not
// settled the count within a budget of guesses (some milliseconds), the search starts again
// with the learning search (LearningSearch.h) on what the depth-first deductions leave of the
// givens, and what the depth-first search found so far is dropped: so no solution is lost or
// counted twice. The caller's guess limit and cancel flag bound both together.
//
// The budget is a number of guesses that shrinks as the layout grows, as each guess of the
// depth-first search costs about as much as the layout has cells; it depends on the layout
// alone, so the same input takes the same way. The learning search then reports a first
// solution of its own, which differs from the depth-first one where there are several.
//
// A check after givens were taken away (CountAfterTaking) hands over after a smaller budget,
// to a learning search kept for such checks alone: its clauses are built once, at the first
// check handed over, and what it learns serves every later one.

#include "LearningSearch.h"
#include "SearchEngine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kazoru {

class HandOverSearch final : public SearchEngine {
public:
    // budget: the depth-first search's guesses (BudgetFor), counting; afterTaking: in
    // CountAfterTaking (AfterTakingBudgetFor).
    HandOverSearch(const CompleteLayout& layout, std::int64_t budget, std::int64_t afterTaking);

    static std::int64_t BudgetFor(const CompleteLayout& layout);
    static std::int64_t AfterTakingBudgetFor(const CompleteLayout& layout);

    void Run(std::span<const std::int32_t> givens, const SearchLimits& limits, SplitMix64* random,
        SearchResult& result) override;
    // The depth-first search within a smaller budget, then the kept learning search.
    void CountAfterTaking(std::span<const std::int32_t> givens, std::span<const std::int32_t> taken,
        const SearchLimits& limits, SearchResult& result) override;

private:
    using Outcome = LearningSearch::Outcome;

    bool SettledDepthFirst(std::span<const std::int32_t> givens, const SearchLimits& limits,
        std::int64_t budget, SplitMix64* random, SearchResult& result);
    static void StartAgain(SearchResult& result);
    Outcome CountWithLearning(std::span<const std::int32_t> givens, const SearchLimits& limits,
        bool oneWanted, SearchResult& result);
    bool SecondSolutionNearby(
        std::span<const std::int32_t> givens, const SearchLimits& limits, SearchResult& result);

    const CompleteLayout& layout_;
    std::unique_ptr<DepthFirstEngine> depthFirst_;
    LearningSearch learning_;
    std::unique_ptr<LearningSearch> kept_; // for CountAfterTaking, started on first need
    std::int64_t budget_; // guesses of the depth-first search
    std::int64_t afterTakingBudget_;
    std::vector<std::uint16_t> candidates_;
    std::vector<std::int32_t> nearby_; // the givens of a search for a second solution
    SearchResult nearbyResult_;
};

} // namespace kazoru
