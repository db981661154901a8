#pragma once

// The complete search: every solution of a frame layout with givens, counted up to a limit.
// Separate from the rating search (Solver.h) and sharing nothing with it.
//
// Rules: the placement rule of the board model. Two covered cells may not hold the same digit
// when a frame row or a frame column of a frame holding both, or a raster box, holds both; a
// solution gives every covered cell a digit. So every frame row and column and every fully
// covered raster box holds 1-9 once, and a partly covered box (frames off the raster) holds no
// digit twice. A layout without frames has one solution, the empty one.
//
// Input: the frame positions as a file or the board holds them (invalid ones ignored, repeated
// ones counted once, up to all 3600 cells covered), and the givens as written: piece codes in
// any order, e.g. a file's piece list before the rebuild drops anything, or the board's Pieces.
//  - A code that is no valid piece code (EndMark among them) is ignored, and so is a given on a
//    cell that no frame covers, as the board ignores it.
//  - The same digit given twice on one cell counts once.
//  - Two different digits on one cell, or two givens that the rule forbids together, give 0
//    solutions.
//
// Engines (SearchEngine.h): a layout of one frame is searched depth-first alone (the classic
// grid, one frame on the raster, by an engine of its own); a larger one
// depth-first within a budget of a few milliseconds, and what that does not settle (a large
// layout with few givens, where depth-first search can wander for minutes) again by a learning
// search (LearningSearch.h). The count is exact either way. Which solution is reported first
// where there are several, and which cells tell it from a second, depends on the engine that
// settled the count, but only on the input: the same input gives the same result.
//
// Use: compile the layout once (the constructor: about 13 us for a classic frame, 0.12 ms for
// five, 15 ms for all 324), then count for as many sets of givens as needed. The depth-first
// search allocates nothing once the result's vectors have grown to size (and once it has nested
// more than 32 guesses, which no corpus puzzle does); the learning search allocates as it goes.
// One object serves one thread at a time.
//
// Cost: corpus puzzles take microseconds (the hardest classic ones about 0.1 ms, counting to
// 2); a count on a layout of up to all 324 frames takes seconds at most. A random fill of a
// large layout can take long: the guess limit and the cancel flag bound any search (the
// learning search counts a contradiction as a guess).

#include "SearchResult.h"

#include <SplitMix64.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kazoru {

class CompleteLayout;
class SearchEngine;

class CompleteSearch {
public:
    // choice: which engine counts; only comparisons need another than the default.
    explicit CompleteSearch(
        std::span<const std::int32_t> frames, EngineChoice choice = EngineChoice::BySize);
    ~CompleteSearch();
    CompleteSearch(CompleteSearch&&) noexcept;
    CompleteSearch& operator=(CompleteSearch&&) noexcept;

    // The CellIndex of every covered cell, in row-major order.
    std::span<const std::int16_t> CoveredCells() const;
    // A result's solution as piece codes in the order of CoveredCells(), e.g. for placing it
    // on a board; none when the result has no solution.
    std::vector<std::int32_t> SolutionPieces(const SearchResult& result) const;

    // Counts the solutions with these givens, up to limits.SolutionLimit.
    void Count(
        std::span<const std::int32_t> givens, const SearchLimits& limits, SearchResult& result);
    SearchResult Count(std::span<const std::int32_t> givens, const SearchLimits& limits = {});

    // Counts the solutions of the givens up to 2 when, with the pieces of taken given as well,
    // they have exactly one (a puzzle maker's position before it took those givens away): a
    // second solution then lacks one of them, which the search uses. Count, Complete and
    // Guesses as Count sets them with a limit of 2 (limits.SolutionLimit is not used);
    // Solution and DifferingCells are not to be read. When taken is not so, the count may be
    // wrong. Made for many checks in a row: on a layout of several frames, what the depth-first
    // search does not settle within a small budget goes to a learning search kept from one
    // check to the next with all it has learned (its clauses are built once); what it learns
    // follows from the layout alone, so each answer is exact whatever came before.
    void CountAfterTaking(std::span<const std::int32_t> givens, std::span<const std::int32_t> taken,
        const SearchLimits& limits, SearchResult& result);

    // One solution with these givens, the alternatives of every guess taken in an order drawn
    // from random: the same seed gives the same solution. result.Count is 1, or 0 when there is
    // none (or, with Complete false, none was found within the limits; SolutionLimit is not
    // used). For filling a layout at random, as a puzzle maker starts.
    void RandomSolution(std::span<const std::int32_t> givens, SplitMix64& random,
        const SearchLimits& limits, SearchResult& result);

private:
    std::unique_ptr<CompleteLayout> layout_;
    std::unique_ptr<SearchEngine> engine_;
};

// One count with a layout compiled for it.
SearchResult CountSolutions(std::span<const std::int32_t> frames,
    std::span<const std::int32_t> givens, const SearchLimits& limits = {});

} // namespace kazoru
