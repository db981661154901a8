#pragma once

// The complete search's second engine, for what the depth-first search cannot settle within a
// small budget: a CDCL solver (CaDiCaL), which learns a clause from every contradiction and so
// does not search the same dead end twice, on the position that the depth-first deductions
// leave of the givens.
//
// The encoding, one variable for each candidate of each unsolved cell:
//  - a cell holds one of its candidates, and not two;
//  - two peers do not hold the same digit;
//  - every digit not yet placed in a unit has a place there;
//  - where two units share six cells or more (the rows of frames three columns apart or less,
//    or their columns), the cells of either that the other lacks hold the same digits: a digit
//    in one part is in the other.
// The last two follow from the first two, but a solver that learns only from contradictions
// would take long to find them: with them it sees a hidden single, or what a frame's part of a
// row rules out of its neighbour's, at once. Without the last, a layout of all 324 frames with
// few givens took the solver 10 to 20 s for its first solution, with them 0.1 s. Pairs that
// share three cells (a box and a line, the rows of frames six apart) doubled the clauses and
// made the block layouts of frames six apart slower.
// The deductions only remove candidates that no solution uses, so the solutions of the clauses
// are exactly those of the position.
//
// Counting: after each solution a clause that forbids exactly that solution (one of its unsolved
// cells holds another digit), then the solver again. A clause the solver learns, and every
// restart of its own, keeps each solution of the clauses it started from: a learned clause
// follows from them. So each solution is found once, and none is lost. A probe (SecondByProbes)
// rules out one digit of one cell, and fixes the cell only where no solution is left without
// that digit there: it too loses nothing. The count is exact, and the same input gives the same
// answer: each count starts a fresh solver, which has no clock of its own, and its seed and
// phases come from the caller's random sequence.
//
// Questions in a row (StartOpen, FindAssuming): one solver on the layout without givens, kept
// from question to question; each question's givens are assumed, and its clause that a
// solution lacks one of some pieces set, for that question alone (the solver's assumptions and
// constraint). A clause the solver learns follows from the layout's clauses, whatever was
// assumed, so it holds for every later question too: each answer is exact, and only the time
// it takes depends on the questions before.
//
// Allocation: the solver allocates its clauses, watches and learned clauses as it goes, which
// cannot be bounded from here; so does each Start (a fresh solver). The guesses reported are
// the solver's learned clauses, one for each contradiction it meets.

#include "CompleteLayout.h"
#include "SearchResult.h"

#include <SplitMix64.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace CaDiCaL {
class Solver;
}

namespace kazoru {

class LearningSearch {
public:
    enum class Outcome {
        Found, // one more solution, recorded
        NoMore, // no solution beyond those recorded
        OutOfConflicts, // the conflicts given ran out
        Stopped, // cancelled, or the guess limit reached
    };

    explicit LearningSearch(const CompleteLayout& layout);
    ~LearningSearch();

    // A fresh solver on the position. candidates: for every covered cell the digits left to
    // it (bit d: digit d + 1), exactly one for a solved cell, as sound deductions leave them.
    // With random, each cell first tries a candidate drawn from it.
    void Start(std::span<const std::uint16_t> candidates, SplitMix64* random);
    // A solution other than those of result (which must all come from this solver since Start),
    // within the conflicts given; it is counted into result, and the solver's conflicts into its
    // guesses.
    Outcome Next(const SearchLimits& limits, std::int64_t conflicts, SearchResult& result);
    // With the one solution of result found: a second one, by probing (LearningSearch.cpp).
    // Starts fresh solvers, so Next may follow only after a Start.
    Outcome SecondByProbes(const SearchLimits& limits, SearchResult& result);

    // A fresh solver on the layout without givens, for many questions in a row (FindAssuming).
    void StartOpen();
    // After StartOpen: a solution with these givens (piece codes as CompleteSearch takes them)
    // that lacks at least one of the pieces of lacking, within the limits. The solver keeps what
    // it learns for the next question: a learned clause follows from the layout's clauses
    // alone, as givens and lacking are only assumed for this one question. A solution found is
    // counted into result, and the solver's conflicts into its guesses.
    Outcome FindAssuming(std::span<const std::int32_t> givens,
        std::span<const std::int32_t> lacking, const SearchLimits& limits, SearchResult& result);

private:
    class ConflictCount;

    void NumberVariables(std::span<const std::uint16_t> candidates);
    std::uint64_t* OpenCells(int digit) { return &open_[digit * layout_.WordCount()]; }
    const std::uint64_t* OpenCells(int digit) const { return &open_[digit * layout_.WordCount()]; }
    void AddCellClauses(CaDiCaL::Solver& solver, int cell) const;
    void AddPeerClauses(CaDiCaL::Solver& solver, int cell) const;
    void AddUnitClauses(
        CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates, int unit) const;
    static void AddBinary(CaDiCaL::Solver& solver, int first, int second);
    static void AddUnit(CaDiCaL::Solver& solver, int literal);
    void DrawPhases(CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates,
        SplitMix64& random) const;
    Outcome Solve(const SearchLimits& limits, std::int64_t conflicts, SearchResult& result);
    void ForbidSolution(CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates) const;
    void ReadSolution(CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates);
    void Record(SearchResult& result);

    // Two units' cells that the other lacks.
    struct OverlapSides {
        std::array<std::uint16_t, CompleteLayout::UnitSize> First;
        std::array<std::uint16_t, CompleteLayout::UnitSize> Second;
        int Size; // of each side
    };
    using UnitCells = std::array<std::uint16_t, CompleteLayout::UnitSize>;
    void FindOverlaps();
    bool OnOneLine(const UnitCells& first, const UnitCells& second) const;
    void AddOverlapClauses(CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates,
        const OverlapSides& sides, int digit) const;

    const CompleteLayout& layout_;
    std::vector<OverlapSides> overlaps_;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::vector<std::uint16_t> candidates_; // of the position the solver started on
    std::vector<int> variables_; // per cell and digit, 0 where there is no variable
    std::vector<std::uint64_t> open_; // per digit, the unsolved cells that may hold it
    std::vector<std::int8_t> solution_;
    std::vector<std::int8_t> first_; // the solution probed against
    std::vector<std::uint16_t> probed_; // the position of the probes
    std::vector<int> fixed_; // the literals that the probes so far have fixed
};

} // namespace kazoru
