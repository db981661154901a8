#pragma once

// The one place where kazoru-solve runs the searches on a puzzle: the rating search on the board
// model, as "解" runs it, and, when asked, the complete search's count on the givens as written.

#include "PuzzleInput.h"

#include <BoardModel.h>
#include <LogicSolver.h>
#include <Solver.h>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kazoru::cli {

struct SolutionCount {
    int Found = 0; // solutions, at most Limit
    int Limit = 0;
    // One of them as piece codes, every covered cell in row-major order; empty when none.
    std::vector<std::int32_t> Solution;
};

struct SolvedPuzzle {
    explicit SolvedPuzzle(std::string name);

    std::string Name;
    BoardModel Model; // after the rating search
    int PiecesBeforeSolve = 0; // the pieces the rebuild kept
    SolveReport Report;
    std::chrono::microseconds SolveTime {}; // of the rating search
    std::optional<SolutionCount> Count;
    std::optional<logic::LogicPath> Path; // the logic solver's, when asked for
};

// A puzzle whose solutions were counted alone.
struct CheckedPuzzle {
    std::string Name;
    SolutionCount Count;
};

// Loads the puzzle on a board model and solves it, the rating search on up to searchThreads
// threads (worth it only when one puzzle is solved at a time); with countLimit 1 or more also
// counts its solutions up to that limit; with logicPath also runs the logic solver on the givens
// as written. Thread-safe: each thread keeps the layout it last counted or stepped on.
SolvedPuzzle SolvePuzzle(
    const NamedPuzzle& puzzle, int countLimit, int searchThreads, bool logicPath = false);

// Counts the puzzle's solutions up to countLimit (1 or more), on the givens as written, without
// the rating search. Thread-safe as SolvePuzzle.
CheckedPuzzle CheckPuzzle(const NamedPuzzle& puzzle, int countLimit);

} // namespace kazoru::cli
