#pragma once

namespace kazoru::maker {

// Which puzzles of the seed to make: numbers First .. First + Count - 1. A range of a larger run
// gives the same puzzles as that run, so runs over split ranges can share the work.
struct PuzzleNumbers {
    int First = 1; // from 1
    int Count = 1;

    int Last() const { return First + Count - 1; }
};

} // namespace kazoru::maker
