#include "LearningSearch.h"

#include "SolutionRecord.h"

#include <cadical.hpp>

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace kazoru {

namespace {

constexpr int Satisfiable = 10;
constexpr int Unsatisfiable = 20;
constexpr int WordBits = CompleteLayout::WordBits;
constexpr std::uint16_t AllDigits = (1u << DigitCount) - 1;

// Stops the solver once the cancel flag reads true; the solver polls it now and then.
class CancelWatch final : public CaDiCaL::Terminator {
public:
    explicit CancelWatch(const std::atomic<bool>* cancel)
        : cancel_(cancel)
    {
    }
    bool terminate() override
    {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }

private:
    const std::atomic<bool>* cancel_;
};

} // namespace

// Counts the clauses the solver learns, one for each contradiction, without taking them.
class LearningSearch::ConflictCount final : public CaDiCaL::Learner {
public:
    bool learning(int) override
    {
        ++count_;
        return false;
    }
    void learn(int) override { }
    std::int64_t Take() { return std::exchange(count_, 0); }

private:
    std::int64_t count_ = 0;
};

namespace {

bool IsSet(const std::atomic<bool>* flag)
{
    return flag != nullptr && flag->load(std::memory_order_relaxed);
}

bool IsSolved(std::uint16_t candidates)
{
    return std::has_single_bit(candidates);
}

// The cells of first not in second, and of second not in first (as many).
template <typename Sides, typename Cells>
Sides SidesOfUnits(const Cells& first, const Cells& second)
{
    Sides sides {};
    int firstSize = 0;
    int secondSize = 0;
    for (const std::uint16_t cell : first) {
        if (std::find(second.begin(), second.end(), cell) == second.end())
            sides.First[firstSize++] = cell;
    }
    for (const std::uint16_t cell : second) {
        if (std::find(first.begin(), first.end(), cell) == first.end())
            sides.Second[secondSize++] = cell;
    }
    sides.Size = firstSize;
    return sides;
}

} // namespace

LearningSearch::LearningSearch(const CompleteLayout& layout)
    : layout_(layout)
    , variables_(static_cast<std::size_t>(layout.CoveredCount()) * DigitCount)
    , open_(static_cast<std::size_t>(layout.WordCount()) * DigitCount)
{
    FindOverlaps();
}

// True when the cells of both units lie in one row of the field, or in one column.
bool LearningSearch::OnOneLine(const UnitCells& first, const UnitCells& second) const
{
    const auto cells = layout_.CoveredCells();
    const auto along = [&](auto lineOf) {
        const int line = lineOf(cells[first[0]]);
        const auto onLine = [&](std::uint16_t cell) { return lineOf(cells[cell]) == line; };
        return std::all_of(first.begin(), first.end(), onLine)
            && std::all_of(second.begin(), second.end(), onLine);
    };
    return along([](int cellIndex) { return RowOf(cellIndex); })
        || along([](int cellIndex) { return ColumnOf(cellIndex); });
}

// Every pair of lines sharing MinimumShared cells or more, through the units of each cell.
void LearningSearch::FindOverlaps()
{
    constexpr int MinimumShared = 6;
    const auto units = layout_.UnitCells();
    std::vector<int> shared(units.size());
    for (int unit = 0; unit < static_cast<int>(units.size()); ++unit) {
        std::vector<int> touched;
        for (const std::uint16_t cell : units[unit]) {
            for (const MaskWord& word : layout_.UnitWordsOf(cell)) {
                for (std::uint64_t bits = word.Bits; bits != 0; bits &= bits - 1) {
                    const int other
                        = static_cast<int>(word.Word) * WordBits + std::countr_zero(bits);
                    if (other > unit && shared[other]++ == 0)
                        touched.push_back(other);
                }
            }
        }
        for (const int other : touched) {
            if (shared[other] >= MinimumShared && shared[other] < CompleteLayout::UnitSize
                && OnOneLine(units[unit], units[other]))
                overlaps_.push_back(SidesOfUnits<OverlapSides>(units[unit], units[other]));
            shared[other] = 0;
        }
    }
}

// A variable for every candidate of every unsolved cell, and the unsolved cells by digit.
void LearningSearch::NumberVariables(std::span<const std::uint16_t> candidates)
{
    std::fill(variables_.begin(), variables_.end(), 0);
    std::fill(open_.begin(), open_.end(), 0);
    int variable = 0;
    for (int cell = 0; cell < layout_.CoveredCount(); ++cell) {
        if (IsSolved(candidates[cell]))
            continue;
        for (std::uint32_t digits = candidates[cell]; digits != 0; digits &= digits - 1) {
            const int digit = std::countr_zero(digits);
            variables_[cell * DigitCount + digit] = ++variable;
            OpenCells(digit)[cell / WordBits] |= std::uint64_t(1) << (cell % WordBits);
        }
    }
}

void LearningSearch::AddCellClauses(CaDiCaL::Solver& solver, int cell) const
{
    const int* variables = &variables_[cell * DigitCount];
    for (int digit = 0; digit < DigitCount; ++digit) {
        if (variables[digit] != 0)
            solver.add(variables[digit]);
    }
    solver.add(0);
    for (int first = 0; first < DigitCount; ++first) {
        for (int second = first + 1; second < DigitCount && variables[first] != 0; ++second) {
            if (variables[second] != 0)
                AddBinary(solver, -variables[first], -variables[second]);
        }
    }
}

// Each pair of peers once: from the cell to its peers after it.
void LearningSearch::AddPeerClauses(CaDiCaL::Solver& solver, int cell) const
{
    const std::uint64_t* peers = layout_.PeerMask(cell);
    const WordRange range = layout_.PeerRange(cell);
    for (int digit = 0; digit < DigitCount; ++digit) {
        const int variable = variables_[cell * DigitCount + digit];
        if (variable == 0)
            continue;
        const std::uint64_t* open = OpenCells(digit);
        for (int word = std::max<int>(range.Begin, cell / WordBits); word < range.End; ++word) {
            std::uint64_t later = peers[word] & open[word];
            if (word == cell / WordBits)
                later &= ~((std::uint64_t(2) << (cell % WordBits)) - 1);
            for (; later != 0; later &= later - 1) {
                const int peer = word * WordBits + std::countr_zero(later);
                AddBinary(solver, -variable, -variables_[peer * DigitCount + digit]);
            }
        }
    }
}

// Every digit that no solved cell of the unit holds has a place among its unsolved cells.
void LearningSearch::AddUnitClauses(
    CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates, int unit) const
{
    const auto& cells = layout_.UnitCells()[unit];
    std::uint32_t placed = 0;
    for (const std::uint16_t cell : cells) {
        if (IsSolved(candidates[cell]))
            placed |= candidates[cell];
    }
    for (int digit = 0; digit < DigitCount; ++digit) {
        if ((placed >> digit & 1) != 0)
            continue;
        for (const std::uint16_t cell : cells) {
            if (const int variable = variables_[cell * DigitCount + digit]; variable != 0)
                solver.add(variable);
        }
        solver.add(0);
    }
}

// The digit in a cell of one side means the digit in the other side: where it is not there
// already, a clause for each cell that may hold it, each way.
void LearningSearch::AddOverlapClauses(CaDiCaL::Solver& solver,
    std::span<const std::uint16_t> candidates, const OverlapSides& sides, int digit) const
{
    for (const bool forward : { true, false }) {
        const auto& from = forward ? sides.First : sides.Second;
        const auto& to = forward ? sides.Second : sides.First;
        const auto holds = [&](std::uint16_t cell) { return candidates[cell] == 1u << digit; };
        if (std::any_of(to.begin(), to.begin() + sides.Size, holds))
            continue;
        for (int i = 0; i < sides.Size; ++i) {
            const int variable = variables_[from[i] * DigitCount + digit];
            if (variable == 0 && !holds(from[i]))
                continue;
            if (variable != 0)
                solver.add(-variable);
            for (int j = 0; j < sides.Size; ++j) {
                if (const int other = variables_[to[j] * DigitCount + digit]; other != 0)
                    solver.add(other);
            }
            solver.add(0);
        }
    }
}

void LearningSearch::AddBinary(CaDiCaL::Solver& solver, int first, int second)
{
    solver.add(first);
    solver.add(second);
    solver.add(0);
}

// For a random solution: each unsolved cell first tries a candidate drawn at random.
void LearningSearch::DrawPhases(
    CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates, SplitMix64& random) const
{
    for (int cell = 0; cell < layout_.CoveredCount(); ++cell) {
        if (IsSolved(candidates[cell]))
            continue;
        const int chosen = static_cast<int>(
            random.Below(static_cast<std::uint32_t>(std::popcount(candidates[cell]))));
        int index = 0;
        for (std::uint32_t digits = candidates[cell]; digits != 0; digits &= digits - 1) {
            const int variable = variables_[cell * DigitCount + std::countr_zero(digits)];
            solver.phase(index++ == chosen ? variable : -variable);
        }
    }
}

LearningSearch::~LearningSearch() = default;

// The clauses of the position on a fresh solver.
void LearningSearch::Start(std::span<const std::uint16_t> candidates, SplitMix64* random)
{
    candidates_.assign(candidates.begin(), candidates.end());
    NumberVariables(candidates_);
    solver_ = std::make_unique<CaDiCaL::Solver>();
    // Eliminating variables costs more than it gives here: on block layouts of 64 and 81
    // frames with few givens the first solution took half as long without.
    solver_->set("elim", 0);
    solver_->set("quiet", 1);
    if (random != nullptr) // the solver takes options only before the clauses
        solver_->set("seed", static_cast<int>(random->Below(std::numeric_limits<int>::max())));
    for (int cell = 0; cell < layout_.CoveredCount(); ++cell) {
        if (!IsSolved(candidates_[cell])) {
            AddCellClauses(*solver_, cell);
            AddPeerClauses(*solver_, cell);
        }
    }
    for (int unit = 0; unit < layout_.UnitCount(); ++unit)
        AddUnitClauses(*solver_, candidates_, unit);
    for (const OverlapSides& sides : overlaps_) {
        for (int digit = 0; digit < DigitCount; ++digit)
            AddOverlapClauses(*solver_, candidates_, sides, digit);
    }
    if (random != nullptr)
        DrawPhases(*solver_, candidates_, *random);
}

auto LearningSearch::Next(const SearchLimits& limits, std::int64_t conflicts, SearchResult& result)
    -> Outcome
{
    if (result.Count > 0)
        ForbidSolution(*solver_, candidates_);
    const Outcome outcome = Solve(limits, conflicts, result);
    if (outcome == Outcome::Found)
        Record(result);
    return outcome;
}

void LearningSearch::StartOpen()
{
    Start(std::vector<std::uint16_t>(layout_.CoveredCount(), AllDigits), nullptr);
}

auto LearningSearch::FindAssuming(std::span<const std::int32_t> givens,
    std::span<const std::int32_t> lacking, const SearchLimits& limits, SearchResult& result)
    -> Outcome
{
    if (SearchStopped(limits, result)) // before anything is assumed for a solve that won't run
        return Outcome::Stopped;
    int lacked = 0;
    layout_.ForEachGiven(lacking, [&](int cell, int digit) {
        solver_->constrain(-variables_[cell * DigitCount + digit]);
        ++lacked;
        return true;
    });
    if (lacked == 0) // no solution lacks one of no pieces
        return Outcome::NoMore;
    solver_->constrain(0);
    layout_.ForEachGiven(givens, [&](int cell, int digit) {
        solver_->assume(variables_[cell * DigitCount + digit]);
        return true;
    });
    const Outcome outcome = Solve(limits, std::numeric_limits<std::int64_t>::max(), result);
    if (outcome == Outcome::Found)
        Record(result);
    return outcome;
}

void LearningSearch::Record(SearchResult& result)
{
    ReadSolution(*solver_, candidates_);
    AddSolution(result, solution_, layout_.CoveredCells());
}

// The solver within the guesses left and the conflicts given.
auto LearningSearch::Solve(const SearchLimits& limits, std::int64_t conflicts, SearchResult& result)
    -> Outcome
{
    const std::int64_t left = std::min(conflicts, limits.GuessLimit - result.Guesses);
    if (left <= 0)
        return limits.GuessLimit > result.Guesses ? Outcome::OutOfConflicts : Outcome::Stopped;
    CancelWatch cancel(limits.Cancel);
    ConflictCount count;
    solver_->connect_terminator(&cancel);
    solver_->connect_learner(&count);
    solver_->limit("conflicts",
        static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max())));
    const int status = solver_->solve();
    solver_->disconnect_learner();
    solver_->disconnect_terminator();
    result.Guesses += count.Take();
    if (status == Satisfiable)
        return Outcome::Found;
    if (status == Unsatisfiable)
        return Outcome::NoMore;
    if (IsSet(limits.Cancel) || result.Guesses >= limits.GuessLimit)
        return Outcome::Stopped;
    return Outcome::OutOfConflicts;
}

// Cell after cell, a fresh solver on the position with the cell's digit of the first solution
// ruled out: a solution there is a second one. Where there is none, every solution has the
// cell's digit of the first, which the probes after it are told; once every cell is so, the
// first solution is the only one.
auto LearningSearch::SecondByProbes(const SearchLimits& limits, SearchResult& result) -> Outcome
{
    first_ = result.Solution;
    probed_ = candidates_;
    fixed_.clear();
    for (int cell = 0; cell < layout_.CoveredCount(); ++cell) {
        if (IsSolved(probed_[cell]))
            continue;
        const int variable = variables_[cell * DigitCount + first_[cell] - 1];
        Start(probed_, nullptr); // the same candidates: the same variables
        for (const int fixed : fixed_)
            AddUnit(*solver_, fixed);
        AddUnit(*solver_, -variable);
        const Outcome outcome = Solve(limits, std::numeric_limits<std::int64_t>::max(), result);
        if (outcome == Outcome::Found)
            Record(result);
        if (outcome != Outcome::NoMore)
            return outcome;
        fixed_.push_back(variable);
    }
    return Outcome::NoMore;
}

void LearningSearch::AddUnit(CaDiCaL::Solver& solver, int literal)
{
    solver.add(literal);
    solver.add(0);
}

void LearningSearch::ForbidSolution(
    CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates) const
{
    for (int cell = 0; cell < layout_.CoveredCount(); ++cell) {
        if (!IsSolved(candidates[cell]))
            solver.add(-variables_[cell * DigitCount + solution_[cell] - 1]);
    }
    solver.add(0);
}

void LearningSearch::ReadSolution(
    CaDiCaL::Solver& solver, std::span<const std::uint16_t> candidates)
{
    solution_.resize(layout_.CoveredCount());
    for (int cell = 0; cell < layout_.CoveredCount(); ++cell) {
        std::uint32_t digits = candidates[cell];
        if (!IsSolved(candidates[cell])) {
            for (std::uint32_t rest = digits; rest != 0; rest &= rest - 1) {
                const int digit = std::countr_zero(rest);
                if (solver.val(variables_[cell * DigitCount + digit]) > 0)
                    digits = 1u << digit;
            }
        }
        solution_[cell] = static_cast<std::int8_t>(std::countr_zero(digits) + 1);
    }
}

} // namespace kazoru
