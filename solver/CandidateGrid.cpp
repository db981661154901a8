#include "CandidateGrid.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace kazoru {

namespace {

constexpr std::uint64_t UnitLineMask = (1u << FrameSize) - 1; // nine cells of a frame row or column
constexpr std::uint64_t BoxLineMask = (1u << BoxSize) - 1; // three cells of a box row
constexpr int CountsPerWord = 8;

constexpr std::uint64_t Bit(int position)
{
    return std::uint64_t { 1 } << position;
}
constexpr std::uint64_t BitsFrom(int position)
{
    return ~(Bit(position) - 1);
}
constexpr std::uint64_t BitRange(int begin, int end)
{
    return Bit(end) - Bit(begin);
}
constexpr bool AtMostOneBit(std::uint64_t bits)
{
    return (bits & (bits - 1)) == 0;
}

int LowestBit(std::uint64_t word)
{
    return std::countr_zero(word);
}

} // namespace

CandidateGrid::CandidateGrid(const BoardModel& model)
{
    CompileLayout(model);
    LoadCandidates(model);
}

int CandidateGrid::CellOfUnit(const Unit& unit, int offset)
{
    switch (unit.Kind) {
    case UnitKind::Column:
        return CellIndexOf(unit.Line, unit.First + offset);
    case UnitKind::Row:
        return CellIndexOf(unit.First + offset, unit.Line);
    case UnitKind::Box:
        break;
    }
    return CellIndexOf(unit.First + offset % BoxSize, unit.Line + offset / BoxSize);
}

template <typename Visit> void CandidateGrid::ForEachCellOf(const Unit& unit, Visit visit) const
{
    for (int offset = 0; offset < FrameSize; ++offset)
        visit(CellOfUnit(unit, offset));
}

// Units, spans and covered cells follow the frames; they stay fixed for the whole solve.
void CandidateGrid::CompileLayout(const BoardModel& model)
{
    for (int i = 0; model.Frames[i] < EndMark; ++i) {
        const int left = ColumnOf(model.Frames[i]);
        const int top = RowOf(model.Frames[i]);
        for (int k = 0; k < FrameSize; ++k)
            AddUnit(UnitKind::Column, left + k, top);
        for (int k = 0; k < FrameSize; ++k)
            AddUnit(UnitKind::Row, top + k, left);
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        now_.Values[cell] = model.Board[cell].Value;
        if (now_.Values[cell] != OutsideValue)
            coveredCells_.push_back(static_cast<std::uint16_t>(cell));
    }
    // A box is a unit when its top-left cell is covered.
    for (int top = 0; top < FieldSize; top += BoxSize) {
        for (int left = 0; left < FieldSize; left += BoxSize) {
            if (now_.Values[CellIndexOf(left, top)] != OutsideValue)
                AddUnit(UnitKind::Box, top, left);
        }
    }
    CompileSpans();
    IndexUnitsByCell();
    unitWords_ = (static_cast<int>(units_.size()) + CountsPerWord - 1) / CountsPerWord;
    now_.UnitCounts.assign((DigitCount + 1) * unitWords_, ~std::uint64_t { 0 });
}

void CandidateGrid::AddUnit(UnitKind kind, int line, int first)
{
    units_.push_back({ kind, static_cast<std::uint8_t>(line), static_cast<std::uint8_t>(first) });
}

// The row span of a cell is the union of the rows through it of every frame that contains it
// (the frames' row units), the column span likewise.
void CandidateGrid::CompileSpans()
{
    for (const Unit& unit : units_) {
        if (unit.Kind == UnitKind::Box)
            continue;
        const bool row = unit.Kind == UnitKind::Row;
        ForEachCellOf(unit, [&](int cell) {
            std::uint8_t& begin = row ? spans_[cell].FirstColumn : spans_[cell].FirstRow;
            std::uint8_t& end = row ? spans_[cell].EndColumn : spans_[cell].EndRow;
            begin = std::min(begin, unit.First);
            end = std::max<std::uint8_t>(end, unit.First + FrameSize);
        });
    }
}

// Each cell's units, in scan order, as one slice of cellUnits_.
void CandidateGrid::IndexUnitsByCell()
{
    cellUnitsBegin_.assign(CellCount + 1, 0);
    for (const Unit& unit : units_)
        ForEachCellOf(unit, [&](int cell) { ++cellUnitsBegin_[cell + 1]; });
    std::partial_sum(cellUnitsBegin_.begin(), cellUnitsBegin_.end(), cellUnitsBegin_.begin());
    std::vector<std::uint32_t> next(cellUnitsBegin_.begin(), cellUnitsBegin_.end() - 1);
    cellUnits_.resize(cellUnitsBegin_.back());
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        ForEachCellOf(units_[unit],
            [&](int cell) { cellUnits_[next[cell]++] = static_cast<std::uint16_t>(unit); });
    }
}

void CandidateGrid::LoadCandidates(const BoardModel& model)
{
    for (const int cell : coveredCells_) {
        if (now_.Values[cell] != 0)
            continue;
        ++now_.EmptyCount;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (model.Board[cell].Counter(digit) == 0)
                AddCandidate(RowOf(cell), ColumnOf(cell), digit);
        }
        if (AtMostOneBit(now_.Candidates[cell]))
            SetNaked(RowOf(cell), ColumnOf(cell));
    }
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        for (int digit = 1; digit <= DigitCount; ++digit)
            UnitCounts(digit)[unit]
                = static_cast<std::uint8_t>(std::popcount(UnitBits(units_[unit], digit)));
    }
    now_.CountsChanged.fill(true);
    trialStart_ = now_;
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

// One candidate fewer in every unit of the cell.
inline void CandidateGrid::CountDown(int cell, int digit)
{
    std::uint8_t* counts = UnitCounts(digit);
    const std::uint16_t* end = cellUnits_.data() + cellUnitsBegin_[cell + 1];
    for (const std::uint16_t* unit = cellUnits_.data() + cellUnitsBegin_[cell]; unit != end; ++unit)
        --counts[*unit];
}

// Takes digit out of cell (col, row) but for its line bits: its candidates, its naked state
// and its counts.
inline void CandidateGrid::RemoveCandidate(int row, int col, int digit)
{
    const int cell = CellIndexOf(col, row);
    std::uint16_t& candidates = now_.Candidates[cell];
    candidates &= ~(1u << digit);
    if (AtMostOneBit(candidates))
        SetNaked(row, col);
    CountDown(cell, digit);
}

inline void CandidateGrid::RemoveFromRow(int digit, int row, std::uint64_t columns)
{
    now_.Lines[row][digit] &= ~columns;
    for (; columns != 0; columns &= columns - 1) {
        const int col = LowestBit(columns);
        now_.Lines[FieldSize + col][digit] &= ~Bit(row);
        RemoveCandidate(row, col, digit);
    }
}

inline void CandidateGrid::RemoveFromColumn(int digit, int col, std::uint64_t rows)
{
    now_.Lines[FieldSize + col][digit] &= ~rows;
    for (; rows != 0; rows &= rows - 1) {
        const int row = LowestBit(rows);
        now_.Lines[row][digit] &= ~Bit(col);
        RemoveCandidate(row, col, digit);
    }
}

// Only the initial load adds candidates; it counts the units afterwards.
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
    for (std::uint16_t own = now_.Candidates[cell]; own != 0; own &= own - 1) {
        now_.Lines[row][LowestBit(own)] &= ~Bit(col);
        now_.Lines[FieldSize + col][LowestBit(own)] &= ~Bit(row);
        CountDown(cell, LowestBit(own));
        now_.CountsChanged[LowestBit(own)] = true;
    }
    now_.Candidates[cell] = 0;
    ClearNaked(row, col);

    const Spans& spans = spans_[cell];
    const std::uint64_t rowPeers
        = now_.Lines[row][digit] & BitRange(spans.FirstColumn, spans.EndColumn);
    RemoveFromRow(digit, row, rowPeers);
    const std::uint64_t columnPeers
        = now_.Lines[FieldSize + col][digit] & BitRange(spans.FirstRow, spans.EndRow);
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
    now_.CountsChanged[digit] = true;
    touchedRows_ |= Bit(row) | columnPeers | boxRows;
    touchedColumns_ |= Bit(col) | rowPeers | boxColumns;
    now_.Values[cell] = static_cast<std::int8_t>(digit);
    --now_.EmptyCount;
}

// Copies the touched rows and columns, and the counts, from source to target. Nothing touched
// means nothing to copy: the counts change only with the candidates.
void CandidateGrid::Restore(State& target, const State& source)
{
    if ((touchedRows_ | touchedColumns_) == 0)
        return;
    for (std::uint64_t rows = touchedRows_; rows != 0; rows &= rows - 1) {
        const int row = LowestBit(rows);
        const int first = CellIndexOf(0, row);
        std::copy_n(&source.Values[first], FieldSize, &target.Values[first]);
        std::copy_n(&source.Candidates[first], FieldSize, &target.Candidates[first]);
        target.Lines[row] = source.Lines[row];
        target.NakedRows[row] = source.NakedRows[row];
    }
    for (std::uint64_t columns = touchedColumns_; columns != 0; columns &= columns - 1) {
        const int line = FieldSize + LowestBit(columns);
        target.Lines[line] = source.Lines[line];
    }
    target.NakedRowSummary = source.NakedRowSummary;
    target.EmptyCount = source.EmptyCount;
    target.CountsChanged = source.CountsChanged;
    std::copy(source.UnitCounts.begin(), source.UnitCounts.end(), target.UnitCounts.begin());
    touchedRows_ = 0;
    touchedColumns_ = 0;
}

void CandidateGrid::BeginTrial()
{
    Restore(trialStart_, now_);
}

int CandidateGrid::EndTrial()
{
    const int placements = trialStart_.EmptyCount - now_.EmptyCount;
    Restore(now_, trialStart_);
    return placements;
}

void CandidateGrid::Eliminate(int cell, int digit)
{
    RemoveFromRow(digit, RowOf(cell), Bit(ColumnOf(cell)));
    now_.CountsChanged[digit] = true;
    touchedRows_ |= Bit(RowOf(cell));
    touchedColumns_ |= Bit(ColumnOf(cell));
}

int CandidateGrid::NextNakedCell(int from) const
{
    if (from >= CellCount)
        return -1;
    const int row = RowOf(from);
    const std::uint64_t rest = now_.NakedRows[row] & BitsFrom(ColumnOf(from));
    if (rest != 0)
        return CellIndexOf(LowestBit(rest), row);
    const std::uint64_t laterRows = now_.NakedRowSummary & BitsFrom(row + 1);
    if (laterRows == 0)
        return -1;
    const int next = LowestBit(laterRows);
    return CellIndexOf(LowestBit(now_.NakedRows[next]), next);
}

// Eight counts at a time: a byte of x ^ ones is zero where the count is 1, and the lowest
// byte that (x - ones) & ~x & highs flags is the first such byte. Unit u is byte u % 8 of
// word u / 8 on a little-endian machine.
static_assert(std::endian::native == std::endian::little);
int CandidateGrid::NextSingleUnit(int digit, int from) const
{
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    int word = from / CountsPerWord;
    if (!now_.CountsChanged[digit] || word >= unitWords_)
        return -1;
    const std::uint64_t* counts = UnitCountWords(digit);
    std::uint64_t ones = (counts[word] ^ Ones) | (Bit(CountsPerWord * (from % CountsPerWord)) - 1);
    for (;;) {
        const std::uint64_t flags = (ones - Ones) & ~ones & Highs;
        if (flags != 0)
            return word * CountsPerWord + LowestBit(flags) / CountsPerWord;
        if (++word == unitWords_)
            break;
        ones = counts[word] ^ Ones;
    }
    return -1;
}

std::uint64_t CandidateGrid::UnitBits(const Unit& unit, int digit) const
{
    const auto& lines = now_.Lines;
    if (unit.Kind == UnitKind::Column)
        return (lines[FieldSize + unit.Line][digit] >> unit.First) & UnitLineMask;
    if (unit.Kind == UnitKind::Row)
        return (lines[unit.Line][digit] >> unit.First) & UnitLineMask;
    std::uint64_t bits = 0; // the box's rows one after the other
    for (int k = 0; k < BoxSize; ++k)
        bits |= ((lines[unit.Line + k][digit] >> unit.First) & BoxLineMask) << (BoxSize * k);
    return bits;
}

int CandidateGrid::SingleCellOf(int unit, int digit) const
{
    return CellOfUnit(units_[unit], LowestBit(UnitBits(units_[unit], digit)));
}

} // namespace kazoru
