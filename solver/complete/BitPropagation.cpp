// The deductions of the complete search: givens, placements, naked and hidden singles and the
// eliminations by a digit's two places in a unit.

#include "BitSearch.h"
#include "SearchTiers.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kazoru {

namespace {

constexpr std::uint64_t BitOf(int number)
{
    return std::uint64_t(1) << (number % CompleteLayout::WordBits);
}

} // namespace

// Every candidate everywhere, and every unit due for its first check.
template <int Words> void BitSearch<Words>::Reset(State& state)
{
    std::copy_n(layout_.AllCells(), Words, state.Unsolved.begin());
    state.Possible.fill(state.Unsolved);
    std::fill_n(state.Candidates.begin(), layout_.CoveredCount(), AllDigits);
    std::fill_n(state.PairsDone.begin(), layout_.UnitCount(), 0);
    ClearScratch();
    for (int unit = 0; unit < layout_.UnitCount(); ++unit)
        unitsToCheck_[unit / WordBits] |= BitOf(unit);
}

template <int Words> void BitSearch<Words>::ClearScratch()
{
    nakedSinglesEnd_ = 0;
    std::fill(unitsToCheck_.begin(), unitsToCheck_.end(), 0);
    for (int word = 0; word < unitWords_; ++word) {
        for (std::uint64_t units = unitsWithPairs_[word]; units != 0; units &= units - 1)
            pairDigits_[word * WordBits + std::countr_zero(units)] = 0;
        unitsWithPairs_[word] = 0;
    }
}

// False when two givens clash or give one cell two digits (or leave a cell without any).
template <int Words>
bool BitSearch<Words>::PlaceGivens(State& state, std::span<const std::int32_t> givens)
{
    return layout_.ForEachGiven(givens, [&](int cell, int digit) {
        const std::uint32_t candidates = state.Candidates[cell];
        if ((candidates & (1 << digit)) == 0)
            return false; // a peer holds the digit, or the cell another one
        return IsPlaced(candidates) || Place(state, cell, digit);
    });
}

// Places a candidate digit into an unsolved cell: its other candidates and every peer lose.
template <int Words> bool BitSearch<Words>::Place(State& state, int cell, int digit)
{
    const int word = cell / WordBits;
    const std::uint64_t bit = BitOf(cell);
    const std::uint32_t others = state.Candidates[cell] & ~(1 << digit);
    for (std::uint32_t rest = others; rest != 0; rest &= rest - 1)
        state.Possible[std::countr_zero(rest)][word] &= ~bit;
    state.Candidates[cell] = (1 << digit) | (1 << (PlacedShift + digit));
    state.Unsolved[word] &= ~bit;
    if (others != 0)
        MarkUnitsOf(cell);

    const WordRange range = WordsOf(layout_.PeerRange(cell));
    const std::uint64_t* peers = PeerMask(cell);
    Bits lost;
    for (int w = range.Begin; w < range.End; ++w) {
        lost[w] = state.Possible[digit][w] & peers[w];
        state.Possible[digit][w] &= ~peers[w];
    }
    return RemoveFromCells(state, digit, lost, range);
}

// The per-cell side of cells losing a digit that their boards have lost already: a cell left
// with one candidate is queued, one left with none is a contradiction; their units are due for
// a check.
template <int Words>
bool BitSearch<Words>::RemoveFromCells(State& state, int digit, const Bits& cells, WordRange range)
{
    // Without a branch on the outcome, which the processor could not predict: every cell goes
    // on the queue, but only one left with one candidate (or none) stays there. The queue's end
    // is kept in a local, which the stores to the candidates cannot overwrite as far as the
    // compiler knows.
    bool emptied = false;
    std::uint64_t units = 0; // with one word of units, marked at the end
    const bool oneUnitWord = unitWords_ == 1;
    std::int16_t* const queue = nakedSingles_.data();
    int queueEnd = nakedSinglesEnd_;
    const std::uint32_t keep = ~(1u << digit);
    ForEachCell(cells, range, [&](int cell) {
        const std::uint32_t candidates = state.Candidates[cell] & keep;
        state.Candidates[cell] = candidates;
        queue[queueEnd] = static_cast<std::int16_t>(cell);
        queueEnd += (candidates & (candidates - 1)) == 0 ? 1 : 0;
        emptied |= candidates == 0;
        if (oneUnitWord)
            units |= cellUnits_[cell];
        else
            MarkUnitsOf(cell);
    });
    nakedSinglesEnd_ = queueEnd;
    unitsToCheck_[0] |= units;
    return !emptied;
}

template <int Words> void BitSearch<Words>::MarkUnitsOf(int cell)
{
    if (unitWords_ == 1) {
        unitsToCheck_[0] |= cellUnits_[cell];
        return;
    }
    for (const MaskWord& word : layout_.UnitWordsOf(cell))
        unitsToCheck_[word.Word] |= word.Bits;
}

// Singles until none is left, then the eliminations, which are worth their cost only where
// the singles have not run into a contradiction; singles again after any. All of the
// deductions are inlined here, where the compiler can keep the most in registers (about 6 %
// faster on hard classic puzzles).
template <int Words> [[gnu::flatten]] bool BitSearch<Words>::Propagate(State& state)
{
    for (;;) {
        if (!PlaceSingles(state))
            return false;
        if (IsSolved(state))
            return true;
        const int eliminated = EliminateByPairs(state);
        if (eliminated <= 0)
            return eliminated == 0;
    }
}

template <int Words> bool BitSearch<Words>::PlaceSingles(State& state)
{
    bool checked;
    do {
        checked = false;
        for (int word = 0; word < unitWords_; ++word) {
            for (;;) {
                if (!PlaceQueuedSingles(state))
                    return false;
                const std::uint64_t units = unitsToCheck_[word];
                if (units == 0)
                    break;
                unitsToCheck_[word] = units & (units - 1);
                checked = true;
                if (!CheckUnit(state, word * WordBits + std::countr_zero(units)))
                    return false;
            }
        }
    } while (checked); // an earlier word may have been marked again
    return true;
}

template <int Words> bool BitSearch<Words>::PlaceQueuedSingles(State& state)
{
    while (nakedSinglesEnd_ > 0) {
        const int cell = nakedSingles_[--nakedSinglesEnd_];
        const std::uint32_t candidates = state.Candidates[cell];
        if (!IsPlaced(candidates) && !Place(state, cell, std::countr_zero(candidates)))
            return false;
    }
    return true;
}

template <int Words>
auto BitSearch<Words>::CountPlaces(const State& state, int unit) const -> PlaceCounts
{
    PlaceCounts counts;
    for (const std::uint16_t cell : UnitCells(unit)) {
        const std::uint32_t candidates = state.Candidates[cell];
        counts.ThreeOrMore |= counts.TwoOrMore & candidates;
        counts.TwoOrMore |= counts.OneOrMore & candidates;
        counts.OneOrMore |= candidates;
    }
    return counts;
}

// Every digit needs a place in the unit, and a digit with one unsolved place takes it. Digits
// with two places are noted for the eliminations.
template <int Words> bool BitSearch<Words>::CheckUnit(State& state, int unit)
{
    // The pairs are noted before the check for a digit without a place, which wastes nothing
    // (a contradiction clears the scratch) and lets the compiler count everything in one pass.
    const PlaceCounts counts = CountPlaces(state, unit);
    const std::uint32_t pairs = counts.WithTwoPlaces();
    if (const std::uint32_t fresh = pairs & ~state.PairsDone[unit]; fresh != 0) {
        state.PairsDone[unit] |= static_cast<std::uint16_t>(fresh);
        pairDigits_[unit] |= static_cast<std::uint16_t>(fresh);
        allPairDigits_[unit] = static_cast<std::uint16_t>(pairs);
        unitsWithPairs_[unit / WordBits] |= BitOf(unit);
    }
    if ((counts.OneOrMore & AllDigits) != AllDigits)
        return false;
    for (std::uint32_t hidden = counts.OneOrMore & ~counts.TwoOrMore & counts.Open(); hidden != 0;
         hidden &= hidden - 1) {
        if (!PlaceHiddenSingle(state, unit, std::countr_zero(hidden)))
            return false;
    }
    return true;
}

// The digit's one place in the unit, unless a placement since the count has taken it (a
// contradiction) or put the digit there.
template <int Words> bool BitSearch<Words>::PlaceHiddenSingle(State& state, int unit, int digit)
{
    const WordRange range = WordsOf(layout_.UnitRange(unit));
    const std::uint64_t* mask = UnitMask(unit);
    for (int word = range.Begin; word < range.End; ++word) {
        if (const std::uint64_t bits = state.Possible[digit][word] & mask[word]; bits != 0) {
            const int cell = word * WordBits + std::countr_zero(bits);
            return IsPlaced(state.Candidates[cell]) || Place(state, cell, digit);
        }
    }
    return false;
}

// The digits noted with two places in a unit: the number of eliminations, or -1 for a
// contradiction.
template <int Words> int BitSearch<Words>::EliminateByPairs(State& state)
{
    int eliminated = 0;
    for (int word = 0; word < unitWords_; ++word) {
        for (; unitsWithPairs_[word] != 0; unitsWithPairs_[word] &= unitsWithPairs_[word] - 1) {
            const int unit = word * WordBits + std::countr_zero(unitsWithPairs_[word]);
            const std::uint16_t digits = std::exchange(pairDigits_[unit], 0);
            for (std::uint16_t rest = digits; rest != 0; rest &= rest - 1) {
                const int found = EliminateByPair(state, unit, std::countr_zero(rest));
                if (found < 0)
                    return -1;
                eliminated += found;
            }
        }
    }
    return eliminated;
}

// While the digit has exactly two places in a unit, one of them holds it. So no cell that sees
// both can (this covers the box-line interactions), and another digit with the same two places
// leaves them no third candidate (a hidden pair). The number of eliminations (none when the
// digit has no longer two places), or -1 when one left a cell without candidates.
template <int Words> int BitSearch<Words>::EliminateByPair(State& state, int unit, int digit)
{
    std::array<int, 2> places {};
    int count = 0;
    const WordRange range = WordsOf(layout_.UnitRange(unit));
    for (int word = range.Begin; word < range.End; ++word) {
        for (std::uint64_t bits = state.Possible[digit][word] & UnitMask(unit)[word]; bits != 0;
             bits &= bits - 1) {
            if (count == 2)
                return 0;
            places[count++] = word * WordBits + std::countr_zero(bits);
        }
    }
    if (count < 2)
        return 0;
    const int seen = EliminateFromCommonPeers(state, digit, places);
    return seen < 0 ? seen : seen + ReduceToHiddenPair(state, unit, digit, places);
}

template <int Words>
int BitSearch<Words>::EliminateFromCommonPeers(
    State& state, int digit, const std::array<int, 2>& places)
{
    const WordRange first = layout_.PeerRange(places[0]);
    const WordRange second = layout_.PeerRange(places[1]);
    const WordRange range
        = WordsOf({ std::max(first.Begin, second.Begin), std::min(first.End, second.End) });
    Bits lost;
    std::uint64_t any = 0;
    for (int word = range.Begin; word < range.End; ++word) {
        lost[word]
            = state.Possible[digit][word] & PeerMask(places[0])[word] & PeerMask(places[1])[word];
        state.Possible[digit][word] &= ~lost[word];
        any |= lost[word];
    }
    if (any == 0)
        return 0;
    return RemoveFromCells(state, digit, lost, range) ? 1 : -1;
}

template <int Words>
int BitSearch<Words>::ReduceToHiddenPair(
    State& state, int unit, int digit, const std::array<int, 2>& places)
{
    const WordRange range = WordsOf(layout_.UnitRange(unit));
    const std::uint32_t shared = state.Candidates[places[0]] & state.Candidates[places[1]]
        & allPairDigits_[unit] & ~(1u << digit);
    for (std::uint32_t others = shared; others != 0; others &= others - 1) {
        const int other = std::countr_zero(others);
        bool samePlaces = true;
        for (int word = range.Begin; word < range.End; ++word) {
            samePlaces &= ((state.Possible[other][word] ^ state.Possible[digit][word])
                              & UnitMask(unit)[word])
                == 0;
        }
        if (samePlaces) {
            const std::uint32_t pair = (1u << digit) | (1u << other);
            return KeepOnly(state, places[0], pair) + KeepOnly(state, places[1], pair);
        }
    }
    return 0;
}

// Takes every candidate of an unsolved cell but digits (two of them at least): 1 when that
// took any, else 0.
template <int Words> int BitSearch<Words>::KeepOnly(State& state, int cell, std::uint32_t digits)
{
    const std::uint32_t others = state.Candidates[cell] & ~digits;
    if (others == 0)
        return 0;
    for (std::uint32_t rest = others; rest != 0; rest &= rest - 1)
        state.Possible[std::countr_zero(rest)][cell / WordBits] &= ~BitOf(cell);
    state.Candidates[cell] &= digits;
    MarkUnitsOf(cell);
    return 1;
}

KAZORU_INSTANTIATE_SEARCH_TIERS(BitSearch)

} // namespace kazoru
