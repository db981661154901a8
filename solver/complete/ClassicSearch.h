#pragma once

// The complete search for the classic grid alone: one frame on the raster, its nine boxes raster
// boxes. Its 81 cells and 27 units are the same for every such layout, so the representation has
// a fixed size and every mask comes from tables built at compile time; nothing of the layout is
// read while searching. Cell n is row n / 9, column n % 9 of the frame (the layout's own
// numbering), and a board is three band words of 27 bits, bit (n % 27) of word n / 27:
//
//                      band 0 (rows 0-2)      band 1 (rows 3-5)      band 2 (rows 6-8)
//   Possible[0] digit 1  |row2|row1|row0|      |row5|row4|row3|      |row8|row7|row6|
//   ...                  9 bits a row, column 0 in the lowest   bit n % 27: digit may stand
//   Possible[8] digit 9                                          in cell n
//   Unsolved             the cells that hold no digit yet
//
// A solved cell keeps its own digit on that digit's board and no other, so every unit holds
// each digit at least once on its board, or the state is a contradiction.
//
// A triad is a box's three cells of one row (or column). A digit stands in a band in three
// triads, one per row and one per box (a permutation); likewise in a stack, with columns:
//
//   band:  | t00 t01 t02 |   row 0      the digit's triads in a band that some permutation
//          | t10 t11 t12 |   row 1      within its triads holding places can use: one table
//          | t20 t21 t22 |   row 2      of 512 entries (the box-line eliminations both ways)
//            box0 box1 box2
//
// Deductions, until none applies: per digit whose board changed, its stacks and then its bands
// reduced to the triads kept (a unit without a place is a contradiction), and a row then left
// with one unsolved place a hidden single (which after both reductions covers the boxes and
// columns); naked singles and empty cells bit-sliced over the nine boards at once. Then a guess
// on a cell with two candidates (ChooseBranch), else on the cell with the fewest, the state
// before it kept on a fixed stack of branches (a guess places a digit, so 81 deep at most): no
// allocation during a search.

#include "BitCount.h"
#include "DepthFirstLoop.h"
#include "SearchEngine.h"

#include <array>
#include <cstdint>

namespace kazoru {

class ClassicSearch final : public DepthFirstEngine, private DepthFirstLoop<ClassicSearch> {
public:
    // True for a layout this engine serves: one frame, on the raster.
    static bool Serves(const CompleteLayout& layout);

    // The layout must be one that Serves and outlive the engine.
    explicit ClassicSearch(const CompleteLayout& layout);

    void Run(std::span<const std::int32_t> givens, const SearchLimits& limits, SplitMix64* random,
        SearchResult& result) override;
    bool Deduce(std::span<const std::int32_t> givens, std::span<std::uint16_t> candidates) override;

    static constexpr int Cells = FrameSize * FrameSize;
    static constexpr int Bands = FrameSize / BoxSize;
    static constexpr int BandCells = Cells / Bands;

private:
    using Board = std::array<std::uint32_t, Bands>;
    using DigitSet = std::uint32_t; // bit d: digit d + 1
    struct State {
        std::array<Board, DigitCount> Possible; // digit d + 1 at index d
        Board Unsolved;
        DigitSet Changed; // digits whose boards changed since their units were checked
        // Per digit, its columns in each band (band b's at bit 9 * b) as its stacks were last
        // reduced to: while they stay, the stacks keep all of them.
        std::array<std::uint32_t, DigitCount> ReducedColumns;
        // Per digit, its board as its bands were last reduced to: a band still so is reduced,
        // and its hidden singles are placed.
        std::array<Board, DigitCount> ReducedBands;
    };
    using Branch = SearchBranch<State>;
    friend DepthFirstLoop<ClassicSearch>;

    // Deductions (false: a contradiction).
    static void Reset(State& state);
    static bool PlaceGivens(
        const CompleteLayout& layout, State& state, std::span<const std::int32_t> givens);
    static void Place(State& state, int cell, int digit);
    static void PlaceOnly(State& state, int cell, int digit);
    static bool Propagate(State& state);
    static int PlaceNakedSingles(State& state);
    static bool ReduceDigit(State& state, int digit);
    static std::uint32_t KeptColumns(std::uint32_t columns);
    static bool PlaceHiddenSingles(State& state, int digit, const Board& cells);
    static bool IsSolved(const State& state);
    static DigitSet CandidatesOf(const State& state, int cell);

    // The search's parts for DepthFirstLoop.
    static void SaveState(State& to, const State& from) { to = from; }
    static void RestoreState(State& to, const State& from) { to = from; }
    static bool PlaceChoice(State& state, int cell, int digit);
    Branch& BranchAt(int depth) { return branches_[depth]; }
    KAZORU_WITH_POPCOUNT static void ChooseBranch(const State& state, Branch& branch);
    static void ReadSolution(const State& state, std::span<std::int8_t> values);

    const CompleteLayout& layout_;
    State current_ {};
    std::array<Branch, Cells> branches_;
};

} // namespace kazoru
