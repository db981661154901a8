#pragma once

// How either engine of the complete search records a solution it has found.

#include "SearchResult.h"

#include <cstdint>
#include <span>

namespace kazoru {

// Counts the solution (a digit for every covered cell, in the order of coveredCells): the first
// becomes result.Solution, the second is compared with it for result.DifferingCells.
void AddSolution(SearchResult& result, std::span<const std::int8_t> solution,
    std::span<const std::int16_t> coveredCells);

} // namespace kazoru
