#include "CandidateGrid.h"

#include "Bits.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace kazoru {

namespace {

using bits::Bit;
using bits::Lowest;

constexpr std::uint64_t WindowLineMask = (1u << FrameSize) - 1; // nine cells of a row or column
constexpr std::uint64_t BoxLineMask = (1u << BoxSize) - 1; // three cells of a box row
constexpr int CountsPerWord = 8;
constexpr int WordBits = 64;

int WordsFor(int items, int perWord)
{
    return (items + perWord - 1) / perWord;
}

// The candidates in `before` that are gone in `after`, per digit and at digit 0 for any, and
// the digits with any; true when there are any.
bool Difference(
    const DigitMasks& before, const DigitMasks& after, DigitMasks& removed, std::uint16_t& digits)
{
    removed[0] = 0;
    digits = 0;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        removed[digit] = before[digit] & ~after[digit];
        removed[0] |= removed[digit];
        digits |= removed[digit] != 0 ? 1u << digit : 0u;
    }
    return removed[0] != 0;
}

} // namespace

CandidateGrid::CandidateGrid(const RatingLayout& layout, const BoardModel& model)
    : layout_(layout)
    , countWords_(WordsFor(layout.WindowCount(), CountsPerWord))
    , singleWords_(WordsFor(layout.WindowCount(), WordBits))
{
    static_assert(DigitCount + 1 <= WordBits); // SingleSummary has a bit per word of Singles
    static_assert(Bit(FrameSize) <= bits::SmallCounts.size()); // a window's bits, counted by table
    LoadCandidates(model);
    CountWindows();
    trialStart_ = now_;
}

void CandidateGrid::LoadCandidates(const BoardModel& model)
{
    for (const int cell : layout_.CoveredCells()) {
        now_.Values[cell] = model.Board[cell].Value;
        if (now_.Values[cell] != 0)
            continue;
        ++now_.EmptyCount;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (model.Board[cell].Counter(digit) == 0)
                AddCandidate(RowOf(cell), ColumnOf(cell), digit);
        }
        if (bits::AtMostOne(now_.Candidates[cell]))
            SetNaked(RowOf(cell), ColumnOf(cell));
    }
}

// Bytes past the last window stay at 0xFF, which is never a count of 1.
void CandidateGrid::CountWindows()
{
    now_.WindowCounts.assign((DigitCount + 1) * countWords_, ~std::uint64_t { 0 });
    now_.Singles.assign((DigitCount + 1) * singleWords_, 0);
    for (int digit = 1; digit <= DigitCount; ++digit) {
        auto* counts
            = reinterpret_cast<std::uint8_t*>(now_.WindowCounts.data() + digit * countWords_);
        for (int window = 0; window < layout_.WindowCount(); ++window) {
            counts[window] = static_cast<std::uint8_t>(bits::SmallCount(
                static_cast<unsigned>(WindowBits(layout_.WindowAt(window), digit))));
            if (counts[window] == 1)
                SetSingle(digit, window, true);
        }
    }
}

inline void CandidateGrid::SetNaked(int row, int col)
{
    now_.NakedRows[row] |= Bit(col);
    now_.NakedRowSummary |= Bit(row);
}

inline void CandidateGrid::ClearNaked(int row, int col)
{
    now_.NakedRows[row] &= ~Bit(col);
    if (now_.NakedRows[row] == 0)
        now_.NakedRowSummary &= ~Bit(row);
}

inline void CandidateGrid::SetSingle(int digit, int window, bool single)
{
    std::uint64_t& word = now_.Singles[digit * singleWords_ + window / WordBits];
    if (single)
        word |= Bit(window % WordBits);
    else
        word &= ~Bit(window % WordBits);
    if (word != 0)
        now_.SingleSummary[digit] |= Bit(window / WordBits);
    else
        now_.SingleSummary[digit] &= ~Bit(window / WordBits);
}

// One candidate fewer in every window of the cell: a window now at 1 holds a single, one now
// at 0 no longer does; it has the digit placed unless it lost its last place some other way
// than by the placement of that digit in it.
inline void CandidateGrid::CountDown(int cell, int digit)
{
    auto* counts = reinterpret_cast<std::uint8_t*>(now_.WindowCounts.data() + digit * countWords_);
    for (const std::uint16_t window : layout_.WindowsOf(cell)) {
        const std::uint8_t count = --counts[window];
        if (count > 1)
            continue;
        SetSingle(digit, window, count == 1);
        if (count == 0 && !emptiedTooMany_
            && (digit != placingDigit_
                || !RatingLayout::Contains(layout_.WindowAt(window), placingCell_)))
            NoteEmptiedWindow(window, digit);
    }
    touchedCountDigits_ |= 1u << digit;
}

void CandidateGrid::NoteEmptiedWindow(int window, int digit)
{
    if (std::ssize(emptiedWindows_) == EmptiedWindowsKept)
        emptiedTooMany_ = true;
    else
        emptiedWindows_.push_back(window * WindowDigits + digit);
}

// Takes digit out of cell (col, row) but for its line bits: its candidates, its naked state
// and its counts.
inline void CandidateGrid::RemoveCandidate(int row, int col, int digit)
{
    const int cell = CellIndexOf(col, row);
    std::uint16_t& candidates = now_.Candidates[cell];
    candidates &= ~(1u << digit);
    if (bits::AtMostOne(candidates)) {
        SetNaked(row, col);
        emptiedCell_ = emptiedCell_ || candidates == 0;
    }
    CountDown(cell, digit);
}

inline void CandidateGrid::RemoveFromRow(int digit, int row, std::uint64_t columns)
{
    now_.Lines[row][digit] &= ~columns;
    bits::ForEach(columns, [&](int col) {
        now_.Lines[FieldSize + col][digit] &= ~Bit(row);
        RemoveCandidate(row, col, digit);
    });
}

inline void CandidateGrid::RemoveFromColumn(int digit, int col, std::uint64_t rows)
{
    now_.Lines[FieldSize + col][digit] &= ~rows;
    bits::ForEach(rows, [&](int row) {
        now_.Lines[row][digit] &= ~Bit(col);
        RemoveCandidate(row, col, digit);
    });
}

// Only the initial load adds candidates; it counts the windows afterwards.
void CandidateGrid::AddCandidate(int row, int col, int digit)
{
    now_.Lines[row][digit] |= Bit(col);
    now_.Lines[FieldSize + col][digit] |= Bit(row);
    now_.Candidates[CellIndexOf(col, row)] |= 1u << digit;
}

// The cell's own candidates go first, then the digit from every peer in its row span,
// column span and box that still had it. Every row and column touched is noted for EndTrial.
void CandidateGrid::Place(int cell, int digit)
{
    const int row = RowOf(cell);
    const int col = ColumnOf(cell);
    placingCell_ = cell;
    placingDigit_ = digit;
    bits::ForEach(now_.Candidates[cell], [&](int own) {
        now_.Lines[row][own] &= ~Bit(col);
        now_.Lines[FieldSize + col][own] &= ~Bit(row);
        CountDown(cell, own);
    });
    now_.Candidates[cell] = 0;
    ClearNaked(row, col);

    const std::uint64_t rowPeers = now_.Lines[row][digit] & layout_.RowSpan(cell);
    RemoveFromRow(digit, row, rowPeers);
    const std::uint64_t columnPeers = now_.Lines[FieldSize + col][digit] & layout_.ColumnSpan(cell);
    RemoveFromColumn(digit, col, columnPeers);
    const int boxTop = BoxOrigin(row);
    const int boxLeft = BoxOrigin(col);
    std::uint64_t boxRows = 0;
    std::uint64_t boxColumns = 0;
    for (int r = boxTop; r < boxTop + BoxSize; ++r) {
        const std::uint64_t peers = now_.Lines[r][digit] & (BoxLineMask << boxLeft);
        if (peers == 0)
            continue;
        RemoveFromRow(digit, r, peers);
        boxRows |= Bit(r);
        boxColumns |= peers;
    }
    touchedRows_ |= Bit(row) | columnPeers | boxRows;
    touchedColumns_ |= Bit(col) | rowPeers | boxColumns;
    now_.Values[cell] = static_cast<std::int8_t>(digit);
    --now_.EmptyCount;
    placingDigit_ = 0;
}

// Copies the touched rows, columns and count words from source to target. Nothing touched
// means nothing to copy: the counts change only with the candidates.
void CandidateGrid::Restore(State& target, const State& source)
{
    if ((touchedRows_ | touchedColumns_) == 0)
        return;
    bits::ForEach(touchedRows_, [&](int row) {
        const int first = CellIndexOf(0, row);
        // memcpy of a fixed size is inlined where std::copy_n calls memmove.
        std::memcpy(&target.Values[first], &source.Values[first], sizeof(std::int8_t) * FieldSize);
        std::memcpy(&target.Candidates[first], &source.Candidates[first],
            sizeof(std::uint16_t) * FieldSize);
        target.Lines[row] = source.Lines[row];
        target.NakedRows[row] = source.NakedRows[row];
    });
    bits::ForEach(touchedColumns_,
        [&](int col) { target.Lines[FieldSize + col] = source.Lines[FieldSize + col]; });
    bits::ForEach(touchedCountDigits_, [&](int digit) {
        std::copy_n(source.WindowCounts.data() + digit * countWords_, countWords_,
            target.WindowCounts.data() + digit * countWords_);
    });
    touchedCountDigits_ = 0;
    target.Singles = source.Singles;
    target.SingleSummary = source.SingleSummary;
    target.NakedRowSummary = source.NakedRowSummary;
    target.EmptyCount = source.EmptyCount;
    touchedRows_ = 0;
    touchedColumns_ = 0;
}

void CandidateGrid::BeginTrial()
{
    Restore(trialStart_, now_);
    emptiedCell_ = false;
    emptiedWindows_.clear();
    emptiedTooMany_ = false;
}

int CandidateGrid::EndTrial()
{
    const int placements = trialStart_.EmptyCount - now_.EmptyCount;
    Restore(now_, trialStart_);
    return placements;
}

int CandidateGrid::EndTrial(Removals& removed)
{
    removed.Rows = touchedRows_;
    bits::ForEach(touchedRows_, [&](int row) {
        Difference(
            trialStart_.Lines[row], now_.Lines[row], removed.Cells[row], removed.Digits[row]);
    });
    return EndTrial();
}

void CandidateGrid::Eliminate(int cell, int digit)
{
    RemoveFromRow(digit, RowOf(cell), Bit(ColumnOf(cell)));
    touchedRows_ |= Bit(RowOf(cell));
    touchedColumns_ |= Bit(ColumnOf(cell));
}

void CandidateGrid::TakePosition(const CandidateGrid& other)
{
    now_ = other.now_;
    trialStart_ = other.now_;
    touchedRows_ = 0;
    touchedColumns_ = 0;
    touchedCountDigits_ = 0;
}

void CandidateGrid::CopyRowLines(RowLines& lines) const
{
    std::copy_n(now_.Lines.begin(), FieldSize, lines.begin());
}

void CandidateGrid::RemovedSince(const RowLines& lines, Removals& removed) const
{
    removed.Rows = 0;
    for (int row = 0; row < FieldSize; ++row) {
        if (Difference(lines[row], now_.Lines[row], removed.Cells[row], removed.Digits[row]))
            removed.Rows |= Bit(row);
    }
}

int CandidateGrid::NextNakedCell(int from) const
{
    if (from >= CellCount)
        return -1;
    const int row = RowOf(from);
    const std::uint64_t rest = now_.NakedRows[row] & bits::From(ColumnOf(from));
    if (rest != 0)
        return CellIndexOf(Lowest(rest), row);
    const std::uint64_t laterRows = now_.NakedRowSummary & bits::From(row + 1);
    if (laterRows == 0)
        return -1;
    const int next = Lowest(laterRows);
    return CellIndexOf(Lowest(now_.NakedRows[next]), next);
}

// The windows with a count of 1 are few; of each, the first unit at or after `from`.
int CandidateGrid::NextSingleUnit(int digit, int from) const
{
    int first = INT_MAX;
    const std::uint64_t* singles = now_.Singles.data() + digit * singleWords_;
    bits::ForEach(now_.SingleSummary[digit], [&](int word) {
        bits::ForEach(singles[word], [&](int bit) {
            for (const std::uint16_t unit : layout_.UnitsOf(word * WordBits + bit)) {
                if (unit >= from) {
                    first = std::min<int>(first, unit);
                    break;
                }
            }
        });
    });
    return first == INT_MAX ? -1 : first;
}

std::uint64_t CandidateGrid::WindowBits(const RatingLayout::Window& window, int digit) const
{
    const auto& lines = now_.Lines;
    if (window.Kind == RatingLayout::WindowKind::Column)
        return (lines[FieldSize + window.Line][digit] >> window.First) & WindowLineMask;
    if (window.Kind == RatingLayout::WindowKind::Row)
        return (lines[window.Line][digit] >> window.First) & WindowLineMask;
    std::uint64_t bits = 0; // the box's rows one after the other
    for (int k = 0; k < BoxSize; ++k)
        bits |= ((lines[window.Line + k][digit] >> window.First) & BoxLineMask) << (BoxSize * k);
    return bits;
}

bool CandidateGrid::WindowHolds(int window, int digit) const
{
    for (int offset = 0; offset < FrameSize; ++offset) {
        if (now_.Values[RatingLayout::CellOf(layout_.WindowAt(window), offset)] == digit)
            return true;
    }
    return false;
}

int CandidateGrid::SingleCellOf(int unit, int digit) const
{
    const RatingLayout::Window& window = layout_.WindowAt(layout_.WindowOfUnit(unit));
    return RatingLayout::CellOf(window, Lowest(WindowBits(window, digit)));
}

} // namespace kazoru
