#include "PuzzleRating.h"

#include <Solver.h>

namespace kazoru::maker {

namespace {

// Error-free, and filled completely unless the level allows a partly filled end.
bool IsSound(const PuzzleRating& rating, int level)
{
    return !rating.Error && (level == MaxLevel || !rating.PartlyFilled());
}

} // namespace

PuzzleRating RatePosition(const BoardModel& position, BoardModel& scratch)
{
    scratch = position;
    Solve(scratch);
    return { scratch.Level, scratch.ErrorCount != 0, scratch.EmptyCount };
}

bool IsAtLevel(const PuzzleRating& rating, int level)
{
    return IsSound(rating, level) && rating.Level == level;
}

bool IsAtMostLevel(const PuzzleRating& rating, int level)
{
    return IsSound(rating, level) && rating.Level <= level;
}

} // namespace kazoru::maker
