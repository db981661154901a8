// The classic grid's complete search: the tables, the deductions and the guesses.

#include "ClassicSearch.h"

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
constexpr bool IsSingle(std::uint32_t bits)
{
    return (bits & (bits - 1)) == 0;
}

using Board = std::array<std::uint32_t, Bands>;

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
    : layout_(layout)
    , solution_(Cells)
{
}

void ClassicSearch::Run(std::span<const std::int32_t> givens, const SearchLimits& limits,
    SplitMix64* random, SearchResult& result)
{
    limits_ = &limits;
    random_ = random;
    result_ = &result;
    StartResult(result);
    Reset(current_);
    if (PlaceGivens(layout_, current_, givens))
        Search();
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
    DigitSet changed = 1u << digit;
    for (int other = 0; other < DigitCount; ++other) {
        std::uint32_t& word = state.Possible[other][band];
        changed |= ((word >> shift) & 1u) << other;
        word &= ~(1u << shift);
    }
    Board& board = state.Possible[digit];
    for (int each = 0; each < Bands; ++each)
        board[each] &= ~Peers[cell][each];
    board[band] |= 1u << shift;
    state.Unsolved[band] &= ~(1u << shift);
    state.Changed |= changed;
}

// Singles until none is left, then the box-line eliminations, singles again after any.
bool ClassicSearch::Propagate(State& state)
{
    for (;;) {
        int placed = PlaceNakedSingles(state);
        if (placed == 0)
            placed = PlaceHiddenSingles(state);
        if (placed < 0)
            return false;
        if (placed > 0)
            continue;
        if (IsSolved(state) || EliminateBoxLines(state) == 0)
            return true;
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
                Place(state, band * BandCells + std::countr_zero(cells), digit);
                ++placed;
            }
        }
    }
    return placed;
}

// The hidden singles of every digit whose board changed since its last check; -1 when a unit
// has no place left for a digit.
int ClassicSearch::PlaceHiddenSingles(State& state)
{
    int placed = 0;
    while (state.Changed != 0) {
        const int digit = std::countr_zero(state.Changed);
        state.Changed &= state.Changed - 1;
        const int found = PlaceHiddenSinglesOf(state, digit);
        if (found < 0)
            return -1;
        placed += found;
    }
    return placed;
}

// A unit's one place for the digit is placed when it is unsolved. Every unit is read afresh
// from the board, which a placement changes; one emptied by it is found when the digit, which
// it marks as changed, is checked again.
int ClassicSearch::PlaceHiddenSinglesOf(State& state, int digit)
{
    const Board& board = state.Possible[digit];
    int placed = 0;
    const auto placeSingle = [&](int band, std::uint32_t places) {
        if (!IsSingle(places) || (places & state.Unsolved[band]) == 0)
            return;
        Place(state, band * BandCells + std::countr_zero(places), digit);
        ++placed;
    };
    for (int band = 0; band < Bands; ++band) {
        for (int row = 0; row < BoxesPerBand; ++row) {
            const std::uint32_t places = board[band] & RowOfBand(row);
            if (places == 0)
                return -1;
            placeSingle(band, places);
        }
        for (int box = 0; box < BoxesPerBand; ++box) {
            const std::uint32_t places = board[band] & BoxOfBand(box);
            if (places == 0)
                return -1;
            placeSingle(band, places);
        }
    }
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    for (const std::uint32_t word : board) {
        for (int row = 0; row < BoxesPerBand; ++row) {
            const std::uint32_t columns = (word >> row * FrameSize) & RowBits;
            twice |= once & columns;
            once |= columns;
        }
    }
    if (once != RowBits)
        return -1;
    for (std::uint32_t columns = once & ~twice; columns != 0; columns &= columns - 1) {
        const int column = std::countr_zero(columns);
        for (int band = 0; band < Bands; ++band) {
            if (const std::uint32_t places = board[band] & Column(column); places != 0)
                placeSingle(band, places);
        }
    }
    return placed;
}

// A digit that in a box stands in one row (or column) only leaves the rest of that line, and
// one that in a line stands in one box only leaves the rest of that box. The number of boards
// changed; contradictions are left to the singles.
int ClassicSearch::EliminateBoxLines(State& state)
{
    int changedBoards = 0;
    for (int digit = 0; digit < DigitCount; ++digit) {
        Board& board = state.Possible[digit];
        const Board before = board;
        for (int band = 0; band < Bands; ++band) {
            for (int box = 0; box < BoxesPerBand; ++box) {
                std::uint32_t rows = 0;
                for (int row = 0; row < BoxesPerBand; ++row)
                    rows |= ((board[band] >> (row * FrameSize + box * BoxSize)) & TriadBits) != 0
                        ? 1u << row
                        : 0;
                if (rows != 0 && IsSingle(rows))
                    board[band] &= ~(RowOfBand(std::countr_zero(rows)) & ~BoxOfBand(box));
            }
            for (int row = 0; row < BoxesPerBand; ++row) {
                const std::uint32_t triads = board[band] >> row * FrameSize;
                std::uint32_t boxes = 0;
                for (int box = 0; box < BoxesPerBand; ++box)
                    boxes |= ((triads >> box * BoxSize) & TriadBits) != 0 ? 1u << box : 0;
                if (boxes != 0 && IsSingle(boxes))
                    board[band] &= ~(BoxOfBand(std::countr_zero(boxes)) & ~RowOfBand(row));
            }
        }
        const Board folded { Fold(board[0]), Fold(board[1]), Fold(board[2]) };
        for (int band = 0; band < Bands; ++band) {
            for (int box = 0; box < BoxesPerBand; ++box) {
                const std::uint32_t columns = folded[band] & (TriadBits << box * BoxSize);
                if (columns == 0 || !IsSingle(columns))
                    continue;
                for (int other = 0; other < Bands; ++other) {
                    if (other != band)
                        board[other] &= ~(Column(std::countr_zero(columns)));
                }
            }
            const std::uint32_t elsewhere = folded[(band + 1) % Bands] | folded[(band + 2) % Bands];
            for (std::uint32_t only = folded[band] & ~elsewhere; only != 0; only &= only - 1) {
                const int column = std::countr_zero(only);
                board[band] &= ~(BoxOfBand(column / BoxSize) & ~Column(column));
            }
        }
        if (board != before) {
            state.Changed |= 1u << digit;
            ++changedBoards;
        }
    }
    return changedBoards;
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

// Depth-first: after a solution or a contradiction, the newest branch with an alternative left
// takes it.
void ClassicSearch::Search()
{
    depth_ = 0;
    bool consistent = Propagate(current_);
    for (;;) {
        if (consistent && IsSolved(current_)) {
            if (RecordSolution())
                return;
            consistent = false;
        }
        if (!consistent && depth_ == 0)
            return;
        if (SearchStopped(*limits_, *result_)) {
            result_->Complete = false;
            return;
        }
        if (consistent)
            PushBranch();
        consistent = TakeChoice(!consistent);
    }
}

void ClassicSearch::PushBranch()
{
    Branch& branch = branches_[depth_++];
    ChooseBranch(current_, branch);
    if (random_ != nullptr)
        random_->Shuffle(std::span(branch.Choices.data(), branch.Count));
    branch.Saved = current_;
    branch.Next = 0;
}

// The newest branch's next alternative, on the state kept with it (restore) or on the current
// state that it was just taken from. A branch leaves the stack with its last alternative.
bool ClassicSearch::TakeChoice(bool restore)
{
    Branch& branch = branches_[depth_ - 1];
    if (restore)
        current_ = branch.Saved;
    const Choice choice = branch.Choices[branch.Next++];
    if (branch.Next == branch.Count)
        --depth_;
    ++result_->Guesses;
    Place(current_, choice.Cell, choice.Digit);
    return Propagate(current_);
}

// The first cell with two candidates, else the unsolved cell with the fewest.
void ClassicSearch::ChooseBranch(const State& state, Branch& branch)
{
    int bestCell = -1;
    for (int band = 0; band < Bands && bestCell < 0; ++band) {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        std::uint32_t thrice = 0;
        for (const Board& board : state.Possible) {
            thrice |= twice & board[band];
            twice |= once & board[band];
            once |= board[band];
        }
        if (const std::uint32_t pairs = twice & ~thrice & state.Unsolved[band]; pairs != 0)
            bestCell = band * BandCells + std::countr_zero(pairs);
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
            = { std::int8_t(bestCell), std::int8_t(std::countr_zero(digits)) };
}

// True when the search is done: the limit reached, or the one solution a random fill wants.
bool ClassicSearch::RecordSolution()
{
    for (int digit = 0; digit < DigitCount; ++digit) {
        for (int band = 0; band < Bands; ++band) {
            for (std::uint32_t cells = current_.Possible[digit][band]; cells != 0;
                 cells &= cells - 1)
                solution_[band * BandCells + std::countr_zero(cells)] = std::int8_t(digit + 1);
        }
    }
    AddSolution(*result_, solution_, layout_.CoveredCells());
    return random_ != nullptr || result_->Count >= limits_->SolutionLimit;
}

} // namespace kazoru
