#pragma once

// A position's rating by the rating search, and what the maker asks of it.
//
// The maker's levels are the displayed levels of the rating search, 0..3. A puzzle is at level
// 0..2 only when the search also fills it completely; at level 3 (four or more eliminations)
// the search may stop with cells left empty. A position with a solution never contradicts
// itself, so an error means a position without one.

#include <BoardModel.h>

namespace kazoru::maker {

inline constexpr int MinLevel = 0;
inline constexpr int MaxLevel = 3;

struct PuzzleRating {
    int Level = 0; // the displayed level
    bool Error = false; // the position contradicts itself
    int EmptyCells = 0; // covered cells the search left empty

    bool PartlyFilled() const { return EmptyCells != 0; }
};

// Rates a copy of position (normal mode, the givens entered): scratch receives the copy and
// ends as the solve leaves it.
PuzzleRating RatePosition(const BoardModel& position, BoardModel& scratch);

// The rating of a puzzle at exactly this level.
bool IsAtLevel(const PuzzleRating& rating, int level);
// The rating of a puzzle at this level or an easier one.
bool IsAtMostLevel(const PuzzleRating& rating, int level);

} // namespace kazoru::maker
