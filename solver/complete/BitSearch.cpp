// The complete search's guesses: the branch chosen, the state kept and restored, the solutions
// recorded; and the depth-first engine for a layout: the classic grid's own, or the bitset search
// of the layout's size.

#include "BitSearch.h"

#include "ClassicSearch.h"
#include "SearchTiers.h"
#include "SolutionRecord.h"

#include <algorithm>
#include <bit>

namespace kazoru {

template <int Words>
BitSearch<Words>::BitSearch(const CompleteLayout& layout)
    : DepthFirstLoop<BitSearch>(layout.CoveredCells())
    , layout_(layout)
    , peerMasks_(layout.PeerMask(0))
    , unitMasks_(layout.UnitMask(0))
    , unitCells_(layout.UnitCells().data())
    , nakedSingles_(layout.CoveredCount() + 1) // one more for the slot written ahead
    , unitWords_((layout.UnitCount() + WordBits - 1) / WordBits)
    , unitsToCheck_(unitWords_)
    , unitsWithPairs_(unitWords_)
    , pairDigits_(layout.UnitCount())
    , allPairDigits_(layout.UnitCount())
{
    if (unitWords_ == 1) {
        for (int cell = 0; cell < layout.CoveredCount(); ++cell)
            cellUnits_.push_back(layout.UnitWordsOf(cell)[0].Bits);
    }
    const int depths = std::min(layout.CoveredCount() + 1, PreparedBlocks * BranchesPerBlock);
    while (int(branchBlocks_.size()) * BranchesPerBlock < depths)
        branchBlocks_.push_back(std::make_unique_for_overwrite<Branch[]>(BranchesPerBlock));
}

template <int Words> auto BitSearch<Words>::BranchAt(int depth) -> Branch&
{
    const std::size_t block = depth / BranchesPerBlock;
    if (block == branchBlocks_.size())
        branchBlocks_.push_back(std::make_unique_for_overwrite<Branch[]>(BranchesPerBlock));
    return branchBlocks_[block][depth % BranchesPerBlock];
}

template <int Words>
void BitSearch<Words>::Run(std::span<const std::int32_t> givens, const SearchLimits& limits,
    SplitMix64* random, SearchResult& result)
{
    this->Begin(limits, random, result);
    Reset(current_);
    if (PlaceGivens(current_, givens))
        this->Search(current_);
}

template <int Words>
bool BitSearch<Words>::Deduce(
    std::span<const std::int32_t> givens, std::span<std::uint16_t> candidates)
{
    Reset(current_);
    if (!PlaceGivens(current_, givens) || !Propagate(current_))
        return false;
    for (int cell = 0; cell < layout_.CoveredCount(); ++cell)
        candidates[cell] = static_cast<std::uint16_t>(current_.Candidates[cell] & AllDigits);
    return true;
}

template <int Words> void BitSearch<Words>::SaveState(State& to, const State& from) const
{
    to.Possible = from.Possible;
    to.Unsolved = from.Unsolved;
    std::copy_n(from.Candidates.begin(), layout_.CoveredCount(), to.Candidates.begin());
    std::copy_n(from.PairsDone.begin(), layout_.UnitCount(), to.PairsDone.begin());
}

template <int Words> void BitSearch<Words>::RestoreState(State& to, const State& from)
{
    SaveState(to, from);
    ClearScratch();
}

template <int Words> bool BitSearch<Words>::PlaceChoice(State& state, int cell, int digit)
{
    return Place(state, cell, digit) && Propagate(state);
}

// Of the cells with two candidates, the one whose alternatives do the most together (PairScore),
// so that both ways propagate far: on five-grid puzzles this keeps the tree a hundred times
// smaller than taking the first such cell. Without such a cell, the fewest alternatives. The
// counts use the popcnt instruction where there is one, PairScore inlined for that.
template <int Words>
KAZORU_WITH_POPCOUNT void BitSearch<Words>::ChooseBranch(const State& state, Branch& branch) const
{
    Bits once {};
    Bits twice {};
    Bits thrice {};
    for (const Bits& board : state.Possible) {
        for (int word = 0; word < Words; ++word) {
            const std::uint64_t bits = board[word] & state.Unsolved[word];
            thrice[word] |= twice[word] & bits;
            twice[word] |= once[word] & bits;
            once[word] |= bits;
        }
    }
    Bits pairs;
    for (int word = 0; word < Words; ++word)
        pairs[word] = twice[word] & ~thrice[word];
    int bestCell = -1;
    int bestScore = -1;
    ForEachCell(pairs, AllWords, [&](int cell) {
        if (const int score = PairScore(state, cell, pairs); score > bestScore) {
            bestScore = score;
            bestCell = cell;
        }
    });
    if (bestCell < 0) {
        ChooseFewestChoices(state, branch);
        return;
    }
    branch.Count = 0;
    for (std::uint32_t digits = state.Candidates[bestCell]; digits != 0; digits &= digits - 1)
        branch.Choices[branch.Count++]
            = { std::int16_t(bestCell), std::int8_t(std::countr_zero(digits)) };
}

// What the candidates of a two-candidate cell do when placed: for each, the peers that lose it,
// a peer that is left with one candidate by it counting three times; the product of both counts,
// which favours a cell where neither way is weak (a fifth fewer guesses on five-grid puzzles
// than the weaker count alone, 2 % fewer on hard classic ones).
template <int Words>
int BitSearch<Words>::PairScore(const State& state, int cell, const Bits& pairs) const
{
    constexpr int SingleWeight = 2; // on top of the 1 every losing peer counts
    const WordRange range = WordsOf(layout_.PeerRange(cell));
    const std::uint64_t* peers = PeerMask(cell);
    int score = 1;
    for (std::uint32_t digits = state.Candidates[cell]; digits != 0; digits &= digits - 1) {
        const std::uint64_t* board = state.Possible[std::countr_zero(digits)].data();
        int effect = 0;
        for (int word = range.Begin; word < range.End; ++word) {
            const std::uint64_t losing = peers[word] & board[word];
            effect += std::popcount(losing) + SingleWeight * std::popcount(losing & pairs[word]);
        }
        score *= effect;
    }
    return score;
}

// Without a cell of two candidates: a digit with two places in a unit, else the unsolved cell
// with the fewest candidates.
template <int Words>
void BitSearch<Words>::ChooseFewestChoices(const State& state, Branch& branch) const
{
    for (int unit = 0; unit < layout_.UnitCount(); ++unit) {
        if (const std::uint32_t digits = CountPlaces(state, unit).WithTwoPlaces(); digits != 0) {
            const int digit = std::countr_zero(digits);
            const WordRange range = WordsOf(layout_.UnitRange(unit));
            Bits places {};
            for (int word = range.Begin; word < range.End; ++word)
                places[word] = state.Possible[digit][word] & UnitMask(unit)[word];
            branch.Count = 0;
            ForEachCell(places, range, [&](int cell) {
                branch.Choices[branch.Count++] = { std::int16_t(cell), std::int8_t(digit) };
            });
            return;
        }
    }
    int bestCell = 0;
    int fewest = DigitCount + 1;
    ForEachCell(state.Unsolved, AllWords, [&](int cell) {
        if (const int count = std::popcount(state.Candidates[cell]); count < fewest) {
            fewest = count;
            bestCell = cell;
        }
    });
    branch.Count = 0;
    for (std::uint32_t digits = state.Candidates[bestCell]; digits != 0; digits &= digits - 1)
        branch.Choices[branch.Count++]
            = { std::int16_t(bestCell), std::int8_t(std::countr_zero(digits)) };
}

template <int Words>
void BitSearch<Words>::ReadSolution(const State& state, std::span<std::int8_t> values) const
{
    for (int digit = 0; digit < DigitCount; ++digit) {
        ForEachCell(state.Possible[digit], AllWords,
            [&](int cell) { values[cell] = std::int8_t(digit + 1); });
    }
}

template <int Words> bool BitSearch<Words>::IsSolved(const State& state)
{
    for (const std::uint64_t word : state.Unsolved) {
        if (word != 0)
            return false;
    }
    return true;
}

KAZORU_INSTANTIATE_SEARCH_TIERS(BitSearch)

namespace {

template <int Words> std::unique_ptr<DepthFirstEngine> MakeTier(const CompleteLayout& layout)
{
    if constexpr (Words < LargestTierWords) {
        if (layout.WordCount() > Words)
            return MakeTier<Words * 2>(layout);
    }
    return std::make_unique<BitSearch<Words>>(layout);
}

} // namespace

std::unique_ptr<DepthFirstEngine> MakeBitSearch(const CompleteLayout& layout)
{
    return MakeTier<SmallestTierWords>(layout);
}

std::unique_ptr<DepthFirstEngine> MakeDepthFirstEngine(const CompleteLayout& layout)
{
    if (ClassicSearch::Serves(layout))
        return std::make_unique<ClassicSearch>(layout);
    return MakeBitSearch(layout);
}

} // namespace kazoru
