#include "SolveComparison.h"

#include <ReferenceSolver.h>
#include <algorithm>
#include <utility>

namespace kazoru::testing {

const NamedSolver Solvers[2] { { "fast", &Solve }, { "reference", &ReferenceSolve } };

namespace {

using Count = long long (*)(const Solved&);

// The scalars a solve leaves, in the order they are compared. The counts of SetCell calls and
// trials measure work, which the fast solver saves where it can, and are not compared.
const std::pair<const char*, Count> Counts[] {
    { "Level", [](const Solved& s) -> long long { return s.Model.Level; } },
    { "raw score", [](const Solved& s) -> long long { return s.Report.RawScore; } },
    { "ErrorCount", [](const Solved& s) -> long long { return s.Model.ErrorCount; } },
    { "EmptyCount", [](const Solved& s) -> long long { return s.Model.EmptyCount; } },
    { "PiecesTop", [](const Solved& s) -> long long { return s.Model.PiecesTop; } },
    { "eliminations", [](const Solved& s) -> long long { return s.Report.Eliminations; } },
};

std::string Mismatch(const std::string& what, long long fast, long long reference)
{
    return what + ": fast " + std::to_string(fast) + ", reference " + std::to_string(reference);
}

// Both lists up to and including the slot at PiecesTop, which holds the last piece placed.
std::string PiecesDifference(const BoardModel& fast, const BoardModel& reference)
{
    for (int slot = 1; slot <= fast.PiecesTop; ++slot) {
        if (fast.Pieces[slot] != reference.Pieces[slot])
            return Mismatch(
                "Pieces[" + std::to_string(slot) + "]", fast.Pieces[slot], reference.Pieces[slot]);
    }
    return {};
}

std::string BoardDifference(const BoardModel& fast, const BoardModel& reference)
{
    const auto [cell, other]
        = std::mismatch(fast.Board.begin(), fast.Board.end(), reference.Board.begin());
    if (cell == fast.Board.end())
        return {};
    return "cell " + std::to_string(cell - fast.Board.begin())
        + " differs in its value or counters";
}

} // namespace

Solved SolveCopy(const BoardModel& position, SolveFunction solve)
{
    Solved solved { position, {} };
    solved.Report = solve(solved.Model);
    return solved;
}

std::string FirstDifference(const Solved& fast, const Solved& reference)
{
    if (fast.Report.StatusText != reference.Report.StatusText)
        return "status text: fast \"" + fast.Report.StatusText + "\", reference \""
            + reference.Report.StatusText + "\"";
    for (const auto& [name, count] : Counts) {
        if (count(fast) != count(reference))
            return Mismatch(name, count(fast), count(reference));
    }
    const std::string pieces = PiecesDifference(fast.Model, reference.Model);
    return pieces.empty() ? BoardDifference(fast.Model, reference.Model) : pieces;
}

} // namespace kazoru::testing
