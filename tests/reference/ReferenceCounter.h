#pragma once

// Counts the solutions of a frame layout with givens by plain recursion over a plain grid,
// written straight from the placement rule, as the yardstick for the complete search. Nothing
// here is clever on purpose: no bitsets and no deductions. Each cell's peers are listed once,
// pair by pair from the rule; each step fills the empty covered cell with the fewest digits
// its peers allow (the first such cell in row-major order), trying those digits in ascending
// order.
//
// The rule: two covered cells may not hold the same digit when they lie in one row and some
// frame holds both, in one column and some frame holds both, or in one 3x3 raster box; a
// solution gives every covered cell a digit. Invalid frame positions are ignored. The givens
// are taken as written, in order: an invalid piece code or a given on an uncovered cell is
// ignored, the same digit twice on a cell counts once, and a given that the rule forbids (or a
// second digit on a cell) leaves no solution.
//
// It shares nothing with the complete search but the board's vocabulary.

#include <BoardTypes.h>

#include <array>
#include <cstdint>
#include <span>

namespace kazoru {

struct ReferenceCount {
    int Count = 0; // solutions found, at most the limit
    bool WithinBudget = true; // false: the steps ran out first, and Count is a lower bound
    // The first solution found: a digit on every covered cell, 0 elsewhere.
    std::array<std::int8_t, CellCount> FirstSolution {};
};

// Counts up to limit solutions, giving up after stepBudget steps (cells filled on trial).
ReferenceCount CountSolutionsPlainly(std::span<const std::int32_t> frames,
    std::span<const std::int32_t> givens, int limit, std::int64_t stepBudget);

} // namespace kazoru
