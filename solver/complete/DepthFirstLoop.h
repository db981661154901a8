#pragma once

// The guesses of the depth-first engines (BitSearch.h, ClassicSearch.h), which differ only in how
// they hold and deduce a state: deductions to a fixed point, then a guess on a branch the engine
// chooses, the state before it kept with the branch; after a solution or a contradiction the
// newest branch with an alternative left takes it. A random fill shuffles each branch's
// alternatives and stops at its first solution.
//
// An engine derives from DepthFirstLoop<Engine> (which it befriends) and provides:
//   bool Propagate(State&)                         the deductions; false on a contradiction
//   static bool IsSolved(const State&)
//   void ReadSolution(const State&, std::span<std::int8_t> values)  a digit per covered cell
//   void ChooseBranch(const State&, Branch&)       the alternatives of the next guess
//   Branch& BranchAt(int depth)                    the stack of branches
//   void SaveState(State& to, const State& from)   and RestoreState, for a guess taken back
//   bool PlaceChoice(State&, int cell, int digit)  the guess placed and propagated
// with Branch = SearchBranch<State>.

#include "SearchResult.h"
#include "SolutionRecord.h"

#include <BoardTypes.h>
#include <SplitMix64.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kazoru {

struct SearchChoice {
    std::int16_t Cell; // the layout's cell number
    std::int8_t Digit; // 0 .. 8
};

// The state before a guess and the alternatives, exactly one of which holds in a solution.
template <typename State> struct SearchBranch {
    State Saved;
    std::array<SearchChoice, DigitCount> Choices;
    int Count;
    int Next;
};

template <typename Engine> class DepthFirstLoop {
protected:
    explicit DepthFirstLoop(std::span<const std::int16_t> coveredCells)
        : coveredCells_(coveredCells)
        , solution_(coveredCells.size())
    {
    }

    // A search's limits, random sequence (a random fill) and result, emptied.
    void Begin(const SearchLimits& limits, SplitMix64* random, SearchResult& result)
    {
        limits_ = &limits;
        random_ = random;
        result_ = &result;
        StartResult(result);
    }

    // Searches from current, the givens placed on it.
    template <typename State> void Search(State& current)
    {
        int depth = 0;
        bool consistent = Self().Propagate(current);
        for (;;) {
            if (consistent && Engine::IsSolved(current)) {
                if (RecordSolution(current))
                    return;
                consistent = false;
            }
            if (!consistent && depth == 0)
                return;
            if (SearchStopped(*limits_, *result_)) {
                result_->Complete = false;
                return;
            }
            if (consistent) {
                auto& branch = Self().BranchAt(depth++);
                Self().ChooseBranch(current, branch);
                if (random_ != nullptr)
                    random_->Shuffle(std::span(branch.Choices.data(), branch.Count));
                Self().SaveState(branch.Saved, current);
                branch.Next = 0;
            }
            // The newest branch's next alternative, on the state kept with it after a
            // contradiction or a solution. A branch leaves the stack with its last alternative.
            auto& branch = Self().BranchAt(depth - 1);
            if (!consistent)
                Self().RestoreState(current, branch.Saved);
            const SearchChoice choice = branch.Choices[branch.Next++];
            if (branch.Next == branch.Count)
                --depth;
            ++result_->Guesses;
            consistent = Self().PlaceChoice(current, choice.Cell, choice.Digit);
        }
    }

private:
    Engine& Self() { return static_cast<Engine&>(*this); }

    // True when the search is done: the limit reached, or the one solution a random fill wants.
    template <typename State> bool RecordSolution(const State& current)
    {
        Self().ReadSolution(current, solution_);
        AddSolution(*result_, solution_, coveredCells_);
        return random_ != nullptr || result_->Count >= limits_->SolutionLimit;
    }

    std::span<const std::int16_t> coveredCells_;
    std::vector<std::int8_t> solution_; // read from the state, then recorded
    const SearchLimits* limits_ = nullptr;
    SplitMix64* random_ = nullptr;
    SearchResult* result_ = nullptr;
};

} // namespace kazoru
