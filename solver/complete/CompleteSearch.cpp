/*
 * Holds one compiled layout and one engine built over it, and passes each count or random fill to
 * that engine. Both stay from call to call, while the outcome goes into the caller's SearchResult.
 * Solutions come back by covered-cell number and are turned into piece codes through the layout.
 */
#include "CompleteSearch.h"

#include "CompleteLayout.h"
#include "SearchEngine.h"

namespace kazoru {

// The engine may keep a reference to the layout, so layout_ must be built first; on the heap, its
// address survives a move.
CompleteSearch::CompleteSearch(std::span<const std::int32_t> frames, EngineChoice choice)
    : layout_(std::make_unique<CompleteLayout>(frames))
    , engine_(MakeSearchEngine(*layout_, choice))
{
}

// Defaulted here because unique_ptr needs the complete types to delete them.
CompleteSearch::~CompleteSearch() = default;
CompleteSearch::CompleteSearch(CompleteSearch&&) noexcept = default;
CompleteSearch& CompleteSearch::operator=(CompleteSearch&&) noexcept = default;

std::span<const std::int16_t> CompleteSearch::CoveredCells() const
{
    return layout_->CoveredCells();
}

std::vector<std::int32_t> CompleteSearch::SolutionPieces(const SearchResult& result) const
{
    std::vector<std::int32_t> pieces;
    for (std::size_t cell = 0; cell < result.Solution.size(); ++cell)
        pieces.push_back(EncodePiece(result.Solution[cell], layout_->CoveredCells()[cell]));
    return pieces;
}

void CompleteSearch::Count(
    std::span<const std::int32_t> givens, const SearchLimits& limits, SearchResult& result)
{
    // Without a random sequence the search runs on to SolutionLimit.
    engine_->Run(givens, limits, nullptr, result);
}

void CompleteSearch::CountAfterTaking(std::span<const std::int32_t> givens,
    std::span<const std::int32_t> taken, const SearchLimits& limits, SearchResult& result)
{
    engine_->CountAfterTaking(givens, taken, limits, result);
}

SearchResult CompleteSearch::Count(std::span<const std::int32_t> givens, const SearchLimits& limits)
{
    SearchResult result;
    Count(givens, limits, result);
    return result;
}

void CompleteSearch::RandomSolution(std::span<const std::int32_t> givens, SplitMix64& random,
    const SearchLimits& limits, SearchResult& result)
{
    // Passing random shuffles the alternatives and ends the search at its first solution.
    engine_->Run(givens, limits, &random, result);
}

SearchResult CountSolutions(std::span<const std::int32_t> frames,
    std::span<const std::int32_t> givens, const SearchLimits& limits)
{
    return CompleteSearch(frames).Count(givens, limits);
}

} // namespace kazoru
