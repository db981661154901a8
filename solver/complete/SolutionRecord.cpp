#include "SolutionRecord.h"

namespace kazoru {

void StartResult(SearchResult& result)
{
    result.Count = 0;
    result.Complete = true;
    result.Solution.clear();
    result.DifferingCells.clear();
    result.Guesses = 0;
}

void AddSolution(SearchResult& result, std::span<const std::int8_t> solution,
    std::span<const std::int16_t> coveredCells)
{
    ++result.Count;
    if (result.Count == 1) {
        result.Solution.assign(solution.begin(), solution.end());
    } else if (result.Count == 2) {
        for (std::size_t cell = 0; cell < coveredCells.size(); ++cell) {
            if (solution[cell] != result.Solution[cell])
                result.DifferingCells.push_back(coveredCells[cell]);
        }
    }
}

bool SearchStopped(const SearchLimits& limits, const SearchResult& result)
{
    return result.Guesses >= limits.GuessLimit
        || (limits.Cancel != nullptr && limits.Cancel->load(std::memory_order_relaxed));
}

} // namespace kazoru
