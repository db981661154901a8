// The classic grid's complete search: the tables, the deductions and the guesses.

#include "ClassicSearch.h"

#include "BitCount.h"
#include "SolutionRecord.h"

#include <bit>

namespace kazoru {

namespace {

constexpr int Bands = ClassicSearch::Bands;
constexpr int BandCells = ClassicSearch::BandCells;
constexpr int Cells = ClassicSearch::Cells;
constexpr int BoxesPerBand = FrameSize / BoxSize;
constexpr std::uint32_t AllDigits = (1u << DigitCount) - 1;
constexpr std::uint32_t RowBits = (1u << FrameSize) - 1; // row 0 of a band
constexpr std::uint32_t ColumnBits = 1u | 1u << FrameSize | 1u << 2 * FrameSize; // column 0
constexpr std::uint32_t BoxBits = ((1u << BoxSize) - 1) * ColumnBits; // box 0 of a band
constexpr std::uint32_t TriadBits = (1u << BoxSize) - 1; // a box's part of a row, in a row

constexpr std::uint32_t RowOfBand(int row)
{
    return RowBits << row * FrameSize;
}
constexpr std::uint32_t BoxOfBand(int box)
{
    return BoxBits << box * BoxSize;
}
constexpr std::uint32_t Column(int column)
{
    return ColumnBits << column;
}
// The columns a band word holds a bit in, as a row.
constexpr std::uint32_t Fold(std::uint32_t bits)
{
    return (bits | bits >> FrameSize | bits >> 2 * FrameSize) & RowBits;
}

using Board = std::array<std::uint32_t, Bands>;
constexpr int StacksPerGrid = FrameSize / BoxSize;
constexpr int TriadPatterns = 1 << DigitCount; // sets of the nine triads of a band or a stack

// A triad is a box's three cells of one row (or of one column). Bit 3 * row + box: the triads of
// a band row holding a place, as a band's nine triads (row 0 in the lowest bits).
constexpr std::array<std::uint8_t, 1 << FrameSize> TriadsOfRow = [] {
    std::array<std::uint8_t, 1 << FrameSize> triads {};
    for (std::uint32_t row = 0; row < triads.size(); ++row) {
        for (int box = 0; box < BoxesPerBand; ++box) {
            if (((row >> box * BoxSize) & TriadBits) != 0)
                triads[row] |= 1u << box;
        }
    }
    return triads;
}();

// A row's places (9 bits) when there is one, else none.
constexpr std::array<std::uint16_t, 1 << FrameSize> LoneOfRow = [] {
    std::array<std::uint16_t, 1 << FrameSize> lone {};
    for (std::uint32_t row = 0; row < lone.size(); ++row)
        lone[row] = std::has_single_bit(row) ? row : 0;
    return lone;
}();

// Of a band's (or a stack's) triads holding places for a digit, the ones that a placement of it
// can use: the digit stands once in each row and once in each box, in three triads that form a
// permutation; the union of those within the set, none when none fits.
constexpr std::array<std::uint16_t, TriadPatterns> KeptTriads = [] {
    constexpr std::array<std::array<int, BoxSize>, 6> Permutations { { { 0, 1, 2 }, { 0, 2, 1 },
        { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } } };
    std::array<std::uint16_t, TriadPatterns> kept {};
    for (std::uint32_t triads = 0; triads < kept.size(); ++triads) {
        for (const auto& boxOfRow : Permutations) {
            std::uint32_t used = 0;
            for (int row = 0; row < BoxSize; ++row)
                used |= 1u << (row * BoxSize + boxOfRow[row]);
            if ((triads & used) == used)
                kept[triads] |= used;
        }
    }
    return kept;
}();

// The cells of a band's triads.
constexpr std::array<std::uint32_t, TriadPatterns> TriadCells = [] {
    std::array<std::uint32_t, TriadPatterns> cells {};
    for (std::uint32_t triads = 0; triads < cells.size(); ++triads) {
        for (int triad = 0; triad < DigitCount; ++triad) {
            if (((triads >> triad) & 1u) != 0)
                cells[triads] |= TriadBits
                    << (triad / BoxSize * FrameSize + triad % BoxSize * BoxSize);
        }
    }
    return cells;
}();

// Every cell's peers (the cell itself not among them) per band.
constexpr std::array<Board, Cells> Peers = [] {
    std::array<Board, Cells> peers {};
    for (int cell = 0; cell < Cells; ++cell) {
        const int band = cell / BandCells;
        const int bit = cell % BandCells;
        const int column = cell % FrameSize;
        for (int other = 0; other < Bands; ++other)
            peers[cell][other] = Column(column);
        peers[cell][band] |= RowOfBand(bit / FrameSize) | BoxOfBand(column / BoxSize);
        peers[cell][band] &= ~(1u << bit);
    }
    return peers;
}();

} // namespace

bool ClassicSearch::Serves(const CompleteLayout& layout)
{
    return layout.Frames().size() == 1 && IsRasterFramePos(layout.Frames()[0]);
}

ClassicSearch::ClassicSearch(const CompleteLayout& layout)
    : DepthFirstLoop<ClassicSearch>(layout.CoveredCells())
    , layout_(layout)
{
}

void ClassicSearch::Run(std::span<const std::int32_t> givens, const SearchLimits& limits,
    SplitMix64* random, SearchResult& result)
{
    Begin(limits, random, result);
    Reset(current_);
    if (PlaceGivens(layout_, current_, givens))
        Search(current_);
}

bool ClassicSearch::Deduce(
    std::span<const std::int32_t> givens, std::span<std::uint16_t> candidates)
{
    Reset(current_);
    if (!PlaceGivens(layout_, current_, givens) || !Propagate(current_))
        return false;
    for (int cell = 0; cell < Cells; ++cell)
        candidates[cell] = static_cast<std::uint16_t>(CandidatesOf(current_, cell));
    return true;
}

// Every candidate everywhere, every digit due for its units' check.
void ClassicSearch::Reset(State& state)
{
    constexpr std::uint32_t BandAll = (1u << BandCells) - 1;
    state.Unsolved.fill(BandAll);
    state.Possible.fill(state.Unsolved);
    state.Changed = AllDigits;
    state.ReducedColumns.fill(~0u); // none
    state.ReducedBands.fill({ ~0u, ~0u, ~0u });
}

// False when two givens clash or give one cell two digits.
bool ClassicSearch::PlaceGivens(
    const CompleteLayout& layout, State& state, std::span<const std::int32_t> givens)
{
    return layout.ForEachGiven(givens, [&state](int cell, int digit) {
        const std::uint32_t bit = 1u << cell % BandCells;
        const int band = cell / BandCells;
        if ((state.Possible[digit][band] & bit) == 0)
            return false; // a peer holds the digit, or the cell another one
        if ((state.Unsolved[band] & bit) != 0)
            Place(state, cell, digit);
        return true;
    });
}

// Places a candidate digit into an unsolved cell: its other candidates and every peer lose.
void ClassicSearch::Place(State& state, int cell, int digit)
{
    const int band = cell / BandCells;
    const int shift = cell % BandCells;
    DigitSet changed = 0;
    for (int other = 0; other < DigitCount; ++other) {
        std::uint32_t& word = state.Possible[other][band];
        changed |= ((word >> shift) & 1u) << other;
        word &= ~(1u << shift);
    }
    state.Changed |= changed;
    PlaceOnly(state, cell, digit);
}

// Places the one candidate of an unsolved cell: every peer loses it.
void ClassicSearch::PlaceOnly(State& state, int cell, int digit)
{
    const int band = cell / BandCells;
    const std::uint32_t bit = 1u << cell % BandCells;
    Board& board = state.Possible[digit];
    for (int each = 0; each < Bands; ++each)
        board[each] &= ~Peers[cell][each];
    board[band] |= bit;
    state.Unsolved[band] &= ~bit;
    state.Changed |= 1u << digit;
}

// Every digit whose board changed reduced, then the naked singles; again until neither finds
// anything.
bool ClassicSearch::Propagate(State& state)
{
    for (;;) {
        while (state.Changed != 0) {
            const int digit = std::countr_zero(state.Changed);
            state.Changed &= state.Changed - 1;
            if (!ReduceDigit(state, digit))
                return false;
        }
        const int placed = PlaceNakedSingles(state);
        if (placed <= 0)
            return placed == 0;
    }
}

// The cells with one candidate, bit-sliced over the nine boards, each placed; -1 when a cell has
// none. A cell whose one candidate an earlier placement took is left to the next round.
int ClassicSearch::PlaceNakedSingles(State& state)
{
    int placed = 0;
    for (int band = 0; band < Bands; ++band) {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        for (const Board& board : state.Possible) {
            twice |= once & board[band];
            once |= board[band];
        }
        if ((state.Unsolved[band] & ~once) != 0)
            return -1;
        const std::uint32_t singles = state.Unsolved[band] & ~twice;
        if (singles == 0)
            continue;
        for (int digit = 0; digit < DigitCount; ++digit) {
            for (;;) {
                const std::uint32_t cells
                    = singles & state.Possible[digit][band] & state.Unsolved[band];
                if (cells == 0)
                    break;
                PlaceOnly(state, band * BandCells + std::countr_zero(cells), digit);
                ++placed;
            }
        }
    }
    return placed;
}

// Of a digit's columns in each band (band b's at bit 9 * b), those that its stacks keep: in each
// stack the triads are the band's columns there, the same table as for a band's rows and boxes.
// None when a stack has no way left.
std::uint32_t ClassicSearch::KeptColumns(std::uint32_t columns)
{
    constexpr std::uint32_t FirstTriad = TriadBits;
    constexpr std::uint32_t SecondTriad = TriadBits << BoxSize;
    constexpr std::uint32_t ThirdTriad = TriadBits << 2 * BoxSize;
    constexpr int Gap = FrameSize - BoxSize; // between a band's triad of a stack and the next's
    std::uint32_t kept = 0;
    for (int stack = 0; stack < StacksPerGrid; ++stack) {
        const std::uint32_t own = (columns >> stack * BoxSize) & BoxBits;
        const std::uint32_t triads
            = (own & FirstTriad) | ((own >> Gap) & SecondTriad) | ((own >> 2 * Gap) & ThirdTriad);
        const std::uint32_t ways = KeptTriads[triads];
        if (ways == 0)
            return 0;
        kept |= ((ways & FirstTriad) | (ways & SecondTriad) << Gap | (ways & ThirdTriad) << 2 * Gap)
            << stack * BoxSize;
    }
    return kept;
}

// One digit's board against its units, false when a unit has no place left for it. In each
// stack, the columns that no way of giving each column and each box one place leaves are
// dropped (unless the columns are still those of the last time); then the same for the rows and
// boxes of each band (this makes the box-line eliminations both ways). A row then left with one
// place that is unsolved is a hidden single: after both reductions that includes the hidden
// singles of boxes and columns.
bool ClassicSearch::ReduceDigit(State& state, int digit)
{
    Board& board = state.Possible[digit];
    const std::uint32_t columns
        = Fold(board[0]) | Fold(board[1]) << FrameSize | Fold(board[2]) << 2 * FrameSize;
    if (columns != state.ReducedColumns[digit]) {
        const std::uint32_t kept = KeptColumns(columns);
        if (kept == 0)
            return false;
        for (int band = 0; band < Bands; ++band)
            board[band] &= ((kept >> band * FrameSize) & RowBits) * ColumnBits;
        state.ReducedColumns[digit] = columns & kept;
    }
    Board hidden {};
    for (int band = 0; band < Bands; ++band) {
        std::uint32_t places = board[band];
        if (places == state.ReducedBands[digit][band])
            continue;
        const std::uint32_t triads = TriadsOfRow[places & RowBits]
            | TriadsOfRow[(places >> FrameSize) & RowBits] << BoxSize
            | TriadsOfRow[places >> 2 * FrameSize] << 2 * BoxSize;
        const std::uint32_t keptCells = TriadCells[KeptTriads[triads]];
        if (keptCells == 0)
            return false;
        places &= keptCells;
        board[band] = places;
        state.ReducedBands[digit][band] = places;
        hidden[band]
            = (LoneOfRow[places & RowBits] | LoneOfRow[(places >> FrameSize) & RowBits] << FrameSize
                  | LoneOfRow[places >> 2 * FrameSize] << 2 * FrameSize)
            & state.Unsolved[band];
    }
    return (hidden[0] | hidden[1] | hidden[2]) == 0 || PlaceHiddenSingles(state, digit, hidden);
}

// Places the digit into the cells, its only places in their rows: first every other digit
// loses them at once, then the digit's peers. False when two of them see each other.
bool ClassicSearch::PlaceHiddenSingles(State& state, int digit, const Board& cells)
{
    for (int band = 0; band < Bands; ++band) {
        if (cells[band] == 0)
            continue;
        DigitSet changed = 0;
        for (int other = 0; other < DigitCount; ++other) {
            std::uint32_t& word = state.Possible[other][band];
            changed |= ((word & cells[band]) != 0 ? 1u : 0u) << other;
            word &= ~cells[band];
        }
        state.Changed |= changed & ~(1u << digit);
        state.Possible[digit][band] |= cells[band];
    }
    for (int band = 0; band < Bands; ++band) {
        for (std::uint32_t bits = cells[band]; bits != 0; bits &= bits - 1) {
            const std::uint32_t bit = bits & -bits;
            if ((state.Possible[digit][band] & bit) == 0)
                return false;
            PlaceOnly(state, band * BandCells + std::countr_zero(bits), digit);
        }
    }
    return true;
}

bool ClassicSearch::IsSolved(const State& state)
{
    return (state.Unsolved[0] | state.Unsolved[1] | state.Unsolved[2]) == 0;
}

auto ClassicSearch::CandidatesOf(const State& state, int cell) -> DigitSet
{
    const int band = cell / BandCells;
    const int shift = cell % BandCells;
    DigitSet digits = 0;
    for (int digit = 0; digit < DigitCount; ++digit)
        digits |= ((state.Possible[digit][band] >> shift) & 1u) << digit;
    return digits;
}

bool ClassicSearch::PlaceChoice(State& state, int cell, int digit)
{
    Place(state, cell, digit);
    return Propagate(state);
}

// Of the cells with two candidates, the one whose alternatives do the most together, so that both
// ways propagate far: for each candidate the peers that lose it, a peer with two candidates
// counting three times, and the product of both counts. Without such a cell, the unsolved cell
// with the fewest candidates. The counts use the popcnt instruction where there is one.
KAZORU_WITH_POPCOUNT void ClassicSearch::ChooseBranch(const State& state, Branch& branch)
{
    constexpr int PairWeight = 2; // on top of the 1 every losing peer counts
    Board pairs;
    for (int band = 0; band < Bands; ++band) {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        std::uint32_t thrice = 0;
        for (const Board& board : state.Possible) {
            thrice |= twice & board[band];
            twice |= once & board[band];
            once |= board[band];
        }
        pairs[band] = twice & ~thrice & state.Unsolved[band];
    }
    // Digit by digit, each pair cell's effect of its lower candidate kept until its higher one.
    std::array<int, Cells> lowerEffect;
    Board lowerCounted {};
    int bestCell = -1;
    int bestScore = -1;
    for (int digit = 0; digit < DigitCount; ++digit) {
        const Board& board = state.Possible[digit];
        for (int band = 0; band < Bands; ++band) {
            for (std::uint32_t cells = pairs[band] & board[band]; cells != 0; cells &= cells - 1) {
                const int cell = band * BandCells + std::countr_zero(cells);
                int effect = 0;
                for (int each = 0; each < Bands; ++each) {
                    const std::uint32_t losing = board[each] & Peers[cell][each];
                    effect
                        += std::popcount(losing) + PairWeight * std::popcount(losing & pairs[each]);
                }
                const std::uint32_t bit = cells & -cells;
                if ((lowerCounted[band] & bit) == 0) {
                    lowerCounted[band] |= bit;
                    lowerEffect[cell] = effect;
                    continue;
                }
                const int score = lowerEffect[cell] * effect;
                if (score > bestScore || (score == bestScore && cell < bestCell)) {
                    bestScore = score;
                    bestCell = cell;
                }
            }
        }
    }
    if (bestCell < 0) {
        int fewest = DigitCount + 1;
        for (int cell = 0; cell < Cells; ++cell) {
            const int count = std::popcount(CandidatesOf(state, cell));
            const bool unsolved = (state.Unsolved[cell / BandCells] >> cell % BandCells) & 1u;
            if (unsolved && count < fewest) {
                fewest = count;
                bestCell = cell;
            }
        }
    }
    branch.Count = 0;
    for (DigitSet digits = CandidatesOf(state, bestCell); digits != 0; digits &= digits - 1)
        branch.Choices[branch.Count++]
            = { std::int16_t(bestCell), std::int8_t(std::countr_zero(digits)) };
}

void ClassicSearch::ReadSolution(const State& state, std::span<std::int8_t> values)
{
    for (int digit = 0; digit < DigitCount; ++digit) {
        for (int band = 0; band < Bands; ++band) {
            for (std::uint32_t cells = state.Possible[digit][band]; cells != 0; cells &= cells - 1)
                values[band * BandCells + std::countr_zero(cells)] = std::int8_t(digit + 1);
        }
    }
}

} // namespace kazoru
