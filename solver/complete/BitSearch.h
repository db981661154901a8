#pragma once

// The complete search on bitsets of Words 64-bit words, the layout's cells numbered 0 ..
// CoveredCount() - 1 (CompleteLayout.h). Each candidate is held twice:
//
//   Possible[0]  digit 1  |..1.1..1|.....1.1|   bit n: digit 1 may stand in cell n
//   ...                                          (one board per digit)
//   Possible[8]  digit 9  |1.....1.|..1.....|
//   Unsolved              |1.11.111|.1.1.111|   bit n: cell n holds no digit yet
//   Candidates[n]   ......987654321.......987654321
//                   bit d: digit d + 1 may stand in cell n; bit 16 + d as well: the cell
//                   holds digit d + 1 (so an OR over a unit's cells yields its digits placed)
//
// Invariant between deductions: both forms agree; a solved cell keeps exactly its own digit,
// and no peer of it keeps that digit.
//
// The boards make a placement one masked AND over the cell's peers, whose result names the
// cells that lost the digit; the per-cell masks make a unit's check one pass over its nine
// cells for all digits at once (bit-sliced counts: which digits have one place, which two,
// which none). A cell that drops to one candidate is queued as a naked single at once, one
// that drops to none is a contradiction, and every unit that holds a changed cell is checked
// again: a digit without a place contradicts, a digit with one unsolved place is a hidden
// single. Once the singles are exhausted, a digit with exactly two places in a unit (one of
// them holds it) leaves every cell that sees both, and two digits with the same two places
// leave those cells no other candidate; then the singles resume. Then a guess on the branch
// ChooseBranch picks, the state before it kept on a stack of branches.

#include "BitCount.h"
#include "DepthFirstLoop.h"
#include "SearchEngine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace kazoru {

template <int Words>
class BitSearch final : public DepthFirstEngine, private DepthFirstLoop<BitSearch<Words>> {
public:
    explicit BitSearch(const CompleteLayout& layout);

    void Run(std::span<const std::int32_t> givens, const SearchLimits& limits, SplitMix64* random,
        SearchResult& result) override;
    bool Deduce(std::span<const std::int32_t> givens, std::span<std::uint16_t> candidates) override;

private:
    static constexpr int WordBits = CompleteLayout::WordBits;
    static constexpr int Capacity = Words * WordBits; // cells
    static constexpr int PlacedShift = 16;
    static constexpr int UnitSize = CompleteLayout::UnitSize;
    static constexpr std::uint32_t AllDigits = (1 << DigitCount) - 1;
    static bool IsPlaced(std::uint32_t candidates) { return (candidates >> PlacedShift) != 0; }
    // A cell lies in at most 9 frame rows, 9 frame columns, a box and 9 remainders of bands
    // and of stacks each (CompleteLayout.h); a unit holds 9 cells.
    static constexpr int UnitsPerCell = 37;
    static constexpr int UnitCapacity = (UnitsPerCell * Capacity + UnitSize - 1) / UnitSize;
    using Bits = std::array<std::uint64_t, Words>;
    static constexpr WordRange AllWords { 0, Words };
    // Only the layout's cells and units of the two last arrays are in use (and copied).
    struct State {
        std::array<Bits, DigitCount> Possible; // digit d + 1 at index d
        Bits Unsolved;
        std::array<std::uint32_t, Capacity> Candidates;
        // Per unit, the digits with two places there whose eliminations are made: the places
        // only shrink from here on, so they have nothing more to give.
        std::array<std::uint16_t, UnitCapacity> PairsDone;
    };
    using Branch = SearchBranch<State>;
    friend DepthFirstLoop<BitSearch>;

    // Bit-sliced over a unit's cells, the digits with at least one, two or three places there;
    // the digits not placed there yet.
    struct PlaceCounts {
        std::uint32_t OneOrMore = 0;
        std::uint32_t TwoOrMore = 0;
        std::uint32_t ThreeOrMore = 0;
        std::uint32_t Open() const { return AllDigits & ~(OneOrMore >> PlacedShift); }
        std::uint32_t WithTwoPlaces() const { return TwoOrMore & ~ThreeOrMore & Open(); }
    };

    // The words of a bitset that range names; all of them for the small sizes, where a loop of
    // a fixed length costs less than reading the bounds.
    static WordRange WordsOf(WordRange range)
    {
        constexpr int FullWidthWords = 4;
        if constexpr (Words <= FullWidthWords)
            return { 0, Words };
        else
            return range;
    }
    // Calls visit(cell) for each cell of a bitset within range, in ascending order. Two words
    // take one loop, whose end is then the only branch the processor cannot foresee (a loop
    // per word has two such ends): about 5 % on hard classic puzzles.
    template <typename Visit>
    static void ForEachCell(const Bits& cells, WordRange range, Visit visit)
    {
        if constexpr (Words == 2) {
            std::uint64_t low = cells[0];
            std::uint64_t high = cells[1];
            while ((low | high) != 0) {
                const bool inLow = low != 0;
                const std::uint64_t bits = inLow ? low : high;
                visit((inLow ? 0 : WordBits) + std::countr_zero(bits));
                const std::uint64_t rest = bits & (bits - 1);
                low = inLow ? rest : low;
                high = inLow ? high : rest;
            }
        } else {
            for (int word = range.Begin; word < range.End; ++word) {
                for (std::uint64_t bits = cells[word]; bits != 0; bits &= bits - 1)
                    visit(word * WordBits + std::countr_zero(bits));
            }
        }
    }
    const std::uint64_t* PeerMask(int cell) const { return peerMasks_ + cell * Words; }
    const std::array<std::uint16_t, UnitSize>& UnitCells(int unit) const
    {
        return unitCells_[unit];
    }
    const std::uint64_t* UnitMask(int unit) const { return unitMasks_ + unit * Words; }

    // Deductions (BitPropagation.cpp); false means a contradiction.
    void Reset(State& state);
    void ClearScratch();
    bool PlaceGivens(State& state, std::span<const std::int32_t> givens);
    bool Place(State& state, int cell, int digit);
    bool RemoveFromCells(State& state, int digit, const Bits& cells, WordRange range);
    void MarkUnitsOf(int cell);
    bool Propagate(State& state);
    bool PlaceSingles(State& state);
    bool PlaceQueuedSingles(State& state);
    PlaceCounts CountPlaces(const State& state, int unit) const;
    bool CheckUnit(State& state, int unit);
    bool PlaceHiddenSingle(State& state, int unit, int digit);
    int EliminateByPairs(State& state);
    int EliminateByPair(State& state, int unit, int digit);
    int EliminateFromCommonPeers(State& state, int digit, const std::array<int, 2>& places);
    int ReduceToHiddenPair(State& state, int unit, int digit, const std::array<int, 2>& places);
    int KeepOnly(State& state, int cell, std::uint32_t digits);

    // The search's parts for DepthFirstLoop (BitSearch.cpp).
    void SaveState(State& to, const State& from) const;
    void RestoreState(State& to, const State& from);
    bool PlaceChoice(State& state, int cell, int digit);
    KAZORU_WITH_POPCOUNT void ChooseBranch(const State& state, Branch& branch) const;
    void ChooseFewestChoices(const State& state, Branch& branch) const;
    [[gnu::always_inline]] inline int PairScore(
        const State& state, int cell, const Bits& pairs) const;
    void ReadSolution(const State& state, std::span<std::int8_t> values) const;
    static bool IsSolved(const State& state);

    const CompleteLayout& layout_;
    const std::uint64_t* peerMasks_;
    const std::uint64_t* unitMasks_;
    const std::array<std::uint16_t, UnitSize>* unitCells_;
    State current_ {};
    // The branches of the current path, in blocks; blocks for the depth most searches reach come
    // with the engine (no corpus puzzle nests more than 11 guesses), deeper ones (as many as
    // covered cells at most) when first needed.
    static constexpr int BranchesPerBlock = 16;
    static constexpr int PreparedBlocks = 2;
    Branch& BranchAt(int depth);
    std::vector<std::unique_ptr<Branch[]>> branchBlocks_;

    // Scratch of the deductions, empty at every fixed point: the naked singles to place, the
    // units to check, and per unit the digits with two places whose eliminations are due.
    std::vector<std::int16_t> nakedSingles_;
    int nakedSinglesEnd_ = 0;
    int unitWords_;
    std::vector<std::uint64_t> cellUnits_; // with one word of units: each cell's
    std::vector<std::uint64_t> unitsToCheck_;
    std::vector<std::uint64_t> unitsWithPairs_;
    std::vector<std::uint16_t> pairDigits_;
    // Per unit with digits noted: all its digits with two places, as its last check found.
    std::vector<std::uint16_t> allPairDigits_;
};

} // namespace kazoru
