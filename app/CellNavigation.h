#pragma once

// Where the arrow keys take the cell cursor: to the next covered cell in the key's direction,
// over any uncovered cells between.

#include <BoardModel.h>

namespace kazoru {

enum class Direction { Left, Right, Up, Down };

// The nearest covered cell from `from` (a CellIndex) in that direction along its row or column,
// or -1 when none lies that way.
int NextCoveredCell(const BoardModel& model, int from, Direction direction);

// The first covered cell in row-major order, or -1 on a field without frames.
int FirstCoveredCell(const BoardModel& model);

} // namespace kazoru
