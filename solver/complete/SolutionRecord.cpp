#include "SolutionRecord.h"

namespace kazoru {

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

} // namespace kazoru
