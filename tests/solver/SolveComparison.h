#pragma once

// Solving copies of one position with the fast and the reference solver, and comparing
// everything that a solve leaves behind.

#include <BoardModel.h>
#include <Solver.h>
#include <string>

namespace kazoru::testing {

using SolveFunction = SolveReport (*)(BoardModel&);

struct NamedSolver {
    const char* Name;
    SolveFunction Solve;
};

// The fast solver and the reference, for tests that hold for both.
extern const NamedSolver Solvers[2];

struct Solved {
    BoardModel Model;
    SolveReport Report;
};

Solved SolveCopy(const BoardModel& position, SolveFunction solve);

// "" when both leave the same board (values and counters), EmptyCount, ErrorCount, Level,
// piece list (the slot at PiecesTop included), status text, raw score and eliminations; else
// the first difference.
std::string FirstDifference(const Solved& fast, const Solved& reference);

} // namespace kazoru::testing
