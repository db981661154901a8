/*
 * Ties a layout built from the frames to an engine made over it, and sends counts and random
 * solutions alike to the engine's Run. The two differ only in the generator pointer, null for a
 * count.
 */
#include "CompleteSearch.h"

#include "SearchEngine.h"
#include "SearchLayout.h"

namespace kazoru {

CompleteSearch::CompleteSearch(std::span<const std::int32_t> frames)
    : layout_(std::make_unique<SearchLayout>(frames))
    , engine_(MakeSearchEngine(*layout_))
{
}

// Defaulted here, where the included headers are seen: a unique_ptr can delete only a complete
// type.
CompleteSearch::~CompleteSearch() = default;
CompleteSearch::CompleteSearch(CompleteSearch&&) noexcept = default;
CompleteSearch& CompleteSearch::operator=(CompleteSearch&&) noexcept = default;

std::span<const std::int16_t> CompleteSearch::CoveredCells() const
{
    return layout_->CoveredCells();
}

void CompleteSearch::Count(
    std::span<const std::int32_t> givens, const SearchLimits& limits, SearchResult& result)
{
    engine_->Run(givens, limits, nullptr, result);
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
    engine_->Run(givens, limits, &random, result);
}

SearchResult CountSolutions(std::span<const std::int32_t> frames,
    std::span<const std::int32_t> givens, const SearchLimits& limits)
{
    // The temporary lives until the full expression ends, and the result leaves by value. Layout
    // and engine are built anew on every call.
    return CompleteSearch(frames).Count(givens, limits);
}

} // namespace kazoru
