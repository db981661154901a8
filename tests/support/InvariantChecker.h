#pragma once

// Recomputes what the board model keeps incrementally (covered cells, every block counter,
// EmptyCount and the piece set) from the cell values and the frame list alone, straight from
// the definitions, and reports the first difference. Qt-free, so the fuzzer can use it too.

#include <BoardModel.h>

#include <string>

namespace kazoru::testing {

// "" when the model is consistent, else a description of the first difference found.
// Pieces[1 .. PiecesTop) must hold exactly one code per filled cell (no solver checkpoint).
std::string CheckInvariants(const BoardModel& model);

} // namespace kazoru::testing
