#include "PuzzleRating.h"

#include <Solver.h>

namespace kazoru::maker {

namespace {

// Rated to the end, error-free, and filled completely unless the level allows a partly filled
// end.
bool IsSound(const PuzzleRating& rating, int level)
{
    return !rating.Cancelled && !rating.Error && (level == MaxLevel || !rating.PartlyFilled());
}

} // namespace

PuzzleRating RatePosition(const BoardModel& position, const std::atomic<bool>* cancel)
{
    const RatedPosition rated = Rate(position, { .Cancel = cancel });
    return { rated.Level, rated.ErrorCount != 0, rated.EmptyCount, rated.Cancelled };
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
