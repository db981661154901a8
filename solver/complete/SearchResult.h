#pragma once

// What a complete search is asked and what it answers (CompleteSearch.h states the rules).

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

namespace kazoru {

// Which engine counts: chosen by the layout's size (CompleteSearch.h), or one alone, for
// comparing them: the depth-first search without a budget, the same as the bitset search even
// on the classic grid (which has an engine of its own), or the learning search as soon as the
// deductions leave a guess to make.
enum class EngineChoice { BySize, DepthFirst, BitsetDepthFirst, Learning };

struct SearchLimits {
    int SolutionLimit = 2; // stop at this many solutions (values below 1 count as 1)
    // Stop after this many guesses (branch alternatives tried); the result is then incomplete.
    std::int64_t GuessLimit = std::numeric_limits<std::int64_t>::max();
    // Checked before every guess; set from another thread to stop the search (incomplete).
    const std::atomic<bool>* Cancel = nullptr;
};

struct SearchResult {
    // Solutions found, at most the limit. When it equals the limit there may be more; when the
    // search was stopped early (Complete false) it is a lower bound.
    int Count = 0;
    bool Complete = true;
    // The first solution found, one digit per covered cell in the order of CoveredCells();
    // empty when Count is 0.
    std::vector<std::int8_t> Solution;
    // The CellIndex of every cell in which the first two solutions found differ, ascending;
    // empty when Count is below 2.
    std::vector<std::int16_t> DifferingCells;
    std::int64_t Guesses = 0;
};

} // namespace kazoru
