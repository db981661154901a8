#pragma once

// Whether what a solver left on a board agrees with a puzzle's one solution. Qt-free, so the
// fuzzer can use it too.

#include <BoardModel.h>

#include <cstdint>
#include <span>
#include <string>

namespace kazoru::testing {

// "" when every digit on the board is the solution's digit there (empty cells agree with
// anything); else the first disagreement. The solution is given as piece codes.
std::string DisagreementWithSolution(
    const BoardModel& model, std::span<const std::int32_t> solution);

} // namespace kazoru::testing
