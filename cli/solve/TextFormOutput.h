#pragma once

// --text: a puzzle in the text form of any layout (storage/LayoutText.h), one empty line apart
// from the next: the givens that the board keeps, with --answer what "解" fills in, with
// --solution a complete solution (one of several; the givens, and a word on standard error,
// when there is none).

#include "PuzzleInput.h"
#include "SolveOptions.h"

#include <OrderedBatch.h>

namespace kazoru::cli {

// The rating search runs on up to searchThreads threads, as SolvePuzzle's does.
JobOutput TextFormOutput(const NamedPuzzle& puzzle, PageKind kind, int searchThreads);

} // namespace kazoru::cli
