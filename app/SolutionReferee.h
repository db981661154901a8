#pragma once

// The one solution of the givens, found once for each set of frames and givens, and the
// player's answers held against it: what the check, a hint and the finish need. No Qt.

#include <BoardModel.h>
#include <SolvingState.h>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace kazoru {

class SolutionReferee {
public:
    // Counts the solutions of the position's frames and givens up to two, unless they are the
    // ones last counted.
    void Follow(const BoardModel& position, const SolvingState& state);
    int Solutions() const { return count_; }
    // The answers that differ from the one solution; none unless there is exactly one.
    std::bitset<CellCount> WrongAnswers(
        const BoardModel& position, const SolvingState& state) const;
    // Every covered cell filled, and filled as the one solution has it.
    bool Solved(const BoardModel& position, const SolvingState& state) const;

private:
    std::vector<std::int32_t> frames_;
    std::vector<std::int32_t> givens_;
    bool counted_ = false;
    int count_ = 0;
    std::array<std::int8_t, CellCount> solution_ {};
};

} // namespace kazoru
