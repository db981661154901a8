#pragma once

// How the engines of the complete search start a result, record a solution they have found and
// tell when to stop.

#include "SearchResult.h"

#include <cstdint>
#include <span>

namespace kazoru {

// Empties the result for a new search.
void StartResult(SearchResult& result);

// Counts the solution (a digit for every covered cell, in the order of coveredCells): the first
// becomes result.Solution, the second is compared with it for result.DifferingCells.
void AddSolution(SearchResult& result, std::span<const std::int8_t> solution,
    std::span<const std::int16_t> coveredCells);

// True when the limits stop a search before its next guess: the guess limit reached, or the
// cancel flag set.
bool SearchStopped(const SearchLimits& limits, const SearchResult& result);

} // namespace kazoru
