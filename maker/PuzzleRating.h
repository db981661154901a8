#pragma once

// A position's rating by the rating search, and what the maker asks of it.
//
// The maker's levels are the displayed levels of the rating search, 0..3. A puzzle is at level
// 0..2 only when the search also fills it completely; at level 3 (four or more eliminations)
// the search may stop with cells left empty. A position with a solution never contradicts
// itself, so an error means a position without one.

#include <BoardModel.h>
#include <atomic>

namespace kazoru::maker {

inline constexpr int MinLevel = 0;
inline constexpr int MaxLevel = 3;

struct PuzzleRating {
    int Level = 0; // the displayed level
    bool Error = false; // the position contradicts itself
    int EmptyCells = 0; // covered cells the search left empty
    bool Cancelled = false; // the search stopped early: nothing else holds

    bool PartlyFilled() const { return EmptyCells != 0; }
};

// Rates position (normal mode, the givens entered) as "解" would, leaving it as it is. Setting
// cancel stops the search soon; the rating is then Cancelled and at no level.
PuzzleRating RatePosition(const BoardModel& position, const std::atomic<bool>* cancel = nullptr);

// The rating of a puzzle at exactly this level.
bool IsAtLevel(const PuzzleRating& rating, int level);
// The rating of a puzzle at this level or an easier one.
bool IsAtMostLevel(const PuzzleRating& rating, int level);

} // namespace kazoru::maker
