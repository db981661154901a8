#include "CandidateGrid.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace kazoru {

namespace {

constexpr std::uint64_t UnitLineMask = (1u << FrameSize) - 1; // nine cells of a frame row or column
constexpr std::uint64_t BoxLineMask = (1u << BoxSize) - 1; // three cells of a box row
constexpr int WordBits = 64;
// A placement journals at most its own candidates, itself, and its peers: two spans of at
// most 17 cells and the box.
constexpr int MaxJournalPerPlacement = DigitCount + 1 + 2 * (2 * FrameSize - 1) + BoxSize * BoxSize;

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

template <typename Visit> void CandidateGrid::ForEachCellOf(const Unit& unit, Visit visit) const
{
    for (int k = 0; k < FrameSize; ++k) {
        if (unit.Kind == UnitKind::Column)
            visit(CellIndexOf(unit.Line, unit.First + k));
        else if (unit.Kind == UnitKind::Row)
            visit(CellIndexOf(unit.First + k, unit.Line));
        else
            visit(CellIndexOf(unit.First + k % BoxSize, unit.Line + k / BoxSize));
    }
}

// Spans, covered cells and units follow the frames; they stay fixed for the whole solve.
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
        values_[cell] = model.Board[cell].Value;
        if (values_[cell] != OutsideValue)
            coveredCells_.push_back(static_cast<std::uint16_t>(cell));
    }
    // A box is a unit when its top-left cell is covered.
    for (int top = 0; top < FieldSize; top += BoxSize) {
        for (int left = 0; left < FieldSize; left += BoxSize) {
            if (values_[CellIndexOf(left, top)] != OutsideValue)
                AddUnit(UnitKind::Box, top, left);
        }
    }
    CompileSpans();
    IndexUnitsByCell();
    journal_.resize(coveredCells_.size() * MaxJournalPerPlacement);
    unitTotal_ = static_cast<int>(units_.size());
    unitWords_ = (unitTotal_ + WordBits - 1) / WordBits;
    unitCounts_.assign((DigitCount + 1) * unitTotal_, 0);
    singleUnits_.assign((DigitCount + 1) * unitWords_, 0);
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
            std::uint8_t& begin = row ? spans_[cell].RowBegin : spans_[cell].ColumnBegin;
            std::uint8_t& end = row ? spans_[cell].RowEnd : spans_[cell].ColumnEnd;
            begin = std::min(begin, unit.First);
            end = std::max<std::uint8_t>(end, unit.First + FrameSize);
        });
    }
}

int CandidateGrid::LineWord(const Unit& unit)
{
    return unit.Kind == UnitKind::Row ? unit.Line : FieldSize + unit.Line;
}

// Each cell's frame rows and columns, in scan order, as one slice of cellLines_; its box.
void CandidateGrid::IndexUnitsByCell()
{
    cellBox_.fill(-1);
    cellLinesBegin_.assign(CellCount + 1, 0);
    for (const Unit& unit : units_) {
        if (unit.Kind != UnitKind::Box)
            ForEachCellOf(unit, [&](int cell) { ++cellLinesBegin_[cell + 1]; });
    }
    std::partial_sum(cellLinesBegin_.begin(), cellLinesBegin_.end(), cellLinesBegin_.begin());
    std::vector<std::uint32_t> next(cellLinesBegin_.begin(), cellLinesBegin_.end() - 1);
    cellLines_.resize(cellLinesBegin_.back());
    for (int index = 0; index < static_cast<int>(units_.size()); ++index) {
        const Unit& unit = units_[index];
        ForEachCellOf(unit, [&](int cell) {
            if (unit.Kind == UnitKind::Box)
                cellBox_[cell] = static_cast<std::int16_t>(index);
            else
                cellLines_[next[cell]++]
                    = { static_cast<std::uint16_t>(index), unit.First, unit.Kind == UnitKind::Row };
        });
    }
}

void CandidateGrid::LoadCandidates(const BoardModel& model)
{
    for (const int cell : coveredCells_) {
        if (values_[cell] != 0)
            continue;
        ++emptyCount_;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (model.Board[cell].Counter(digit) == 0)
                RestoreCandidate(SiteOf(cell), digit);
        }
        if (AtMostOneBit(candidates_[cell]))
            SetNaked(RowOf(cell), ColumnOf(cell));
    }
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const int count = std::popcount(UnitBits(units_[unit], digit));
            UnitCounts(digit)[unit] = static_cast<std::uint16_t>(count);
            if (count == 1)
                SingleUnitWords(digit)[unit / WordBits] |= Bit(unit % WordBits);
        }
    }
}

inline void CandidateGrid::SetNaked(int row, int col)
{
    nakedRows_[row] |= Bit(col);
    nakedRowSummary_ |= Bit(row);
}

inline void CandidateGrid::ClearNaked(int row, int col)
{
    nakedRows_[row] &= ~Bit(col);
    if (nakedRows_[row] == 0)
        nakedRowSummary_ &= ~Bit(row);
}

// A unit is marked exactly while its count is 1.
inline void CandidateGrid::CountDownUnit(int unit, int digit)
{
    std::uint64_t& word = SingleUnitWords(digit)[unit / WordBits];
    const std::uint64_t bit = Bit(unit % WordBits);
    const bool single = --UnitCounts(digit)[unit] == 1;
    word = (word & ~bit) | ((std::uint64_t { 0 } - single) & bit);
}

// One candidate fewer in each of the cell's units.
inline void CandidateGrid::CountDown(int cell, int digit)
{
    const LineRef* end = cellLines_.data() + cellLinesBegin_[cell + 1];
    for (const LineRef* line = cellLines_.data() + cellLinesBegin_[cell]; line != end; ++line)
        CountDownUnit(line->Unit, digit);
    if (cellBox_[cell] >= 0)
        CountDownUnit(cellBox_[cell], digit);
}

// The same for a peer that lost the digit placed at `placed`, leaving out the units through
// the placed cell: those have lost the digit everywhere and are zeroed at once.
inline void CandidateGrid::CountDownPeer(Site peer, int digit, Site placed)
{
    const int cell = SiteCell(peer);
    const bool sameRow = SiteRow(peer) == SiteRow(placed);
    const bool sameColumn = SiteColumn(peer) == SiteColumn(placed);
    const auto rowOffset = static_cast<unsigned>(SiteRow(placed));
    const auto columnOffset = static_cast<unsigned>(SiteColumn(placed));
    const LineRef* end = cellLines_.data() + cellLinesBegin_[cell + 1];
    for (const LineRef* line = cellLines_.data() + cellLinesBegin_[cell]; line != end; ++line) {
        const bool throughPlaced = line->Row ? sameRow && columnOffset - line->First < FrameSize
                                             : sameColumn && rowOffset - line->First < FrameSize;
        if (!throughPlaced)
            CountDownUnit(line->Unit, digit);
    }
    const int box = cellBox_[cell];
    if (box >= 0 && box != cellBox_[SiteCell(placed)])
        CountDownUnit(box, digit);
}

inline void CandidateGrid::ZeroUnits(int cell, int digit)
{
    const auto zero = [&](int unit) {
        UnitCounts(digit)[unit] = 0;
        SingleUnitWords(digit)[unit / WordBits] &= ~Bit(unit % WordBits);
    };
    const LineRef* end = cellLines_.data() + cellLinesBegin_[cell + 1];
    for (const LineRef* line = cellLines_.data() + cellLinesBegin_[cell]; line != end; ++line)
        zero(line->Unit);
    if (cellBox_[cell] >= 0)
        zero(cellBox_[cell]);
}

inline void CandidateGrid::RemoveCandidate(Site site, int digit)
{
    const int cell = SiteCell(site);
    const int row = SiteRow(site);
    const int col = SiteColumn(site);
    std::uint16_t& candidates = candidates_[cell];
    candidates &= ~(1u << digit);
    lineBits_[digit][row] &= ~Bit(col);
    lineBits_[digit][FieldSize + col] &= ~Bit(row);
    if (AtMostOneBit(candidates))
        SetNaked(row, col);
}

inline void CandidateGrid::RemoveJournaled(Site site, int digit)
{
    RemoveCandidate(site, digit);
    journal_[journalSize_++] = JournalEntry(site, digit);
}

// Only a rollback or the initial load restores; both set the counts, marks and naked cells
// wholesale.
inline void CandidateGrid::RestoreCandidate(Site site, int digit)
{
    const int row = SiteRow(site);
    const int col = SiteColumn(site);
    candidates_[SiteCell(site)] |= 1u << digit;
    lineBits_[digit][row] |= Bit(col);
    lineBits_[digit][FieldSize + col] |= Bit(row);
}

// Removes the placed digit from `cells` (a bit per column) of one row, or (Vertical, a bit
// per row) of one column.
template <bool Vertical>
inline void CandidateGrid::RemoveFromLine(int digit, int line, std::uint64_t cells, Site placed)
{
    for (; cells != 0; cells &= cells - 1) {
        const int across = LowestBit(cells);
        const Site peer = SiteOf(Vertical ? CellIndexOf(line, across) : CellIndexOf(across, line));
        RemoveJournaled(peer, digit);
        CountDownPeer(peer, digit, placed);
    }
}

// The cell's own candidates go first, then the placement itself, then the digit from every
// peer in its row span, column span and box that still had it.
void CandidateGrid::Place(int cell, int digit)
{
    const Site site = SiteOf(cell);
    const int row = SiteRow(site);
    const int col = SiteColumn(site);
    for (std::uint16_t others = candidates_[cell] & ~(1u << digit); others != 0;
         others &= others - 1) {
        RemoveJournaled(site, LowestBit(others));
        CountDown(cell, LowestBit(others));
    }
    RemoveJournaled(site, digit);
    ZeroUnits(cell, digit);
    values_[cell] = static_cast<std::int8_t>(digit);
    --emptyCount_;
    ClearNaked(row, col);
    journal_[journalSize_++] = JournalEntry(site, PlacementMark);

    const DigitBits& lines = lineBits_[digit];
    const Spans& spans = spans_[cell];
    RemoveFromLine<false>(digit, row, lines[row] & BitRange(spans.RowBegin, spans.RowEnd), site);
    RemoveFromLine<true>(
        digit, col, lines[FieldSize + col] & BitRange(spans.ColumnBegin, spans.ColumnEnd), site);
    const int boxTop = BoxOrigin(row);
    const std::uint64_t boxColumns = BoxLineMask << BoxOrigin(col);
    for (int r = boxTop; r < boxTop + BoxSize; ++r)
        RemoveFromLine<false>(digit, r, lines[r] & boxColumns, site);
}

int CandidateGrid::Mark()
{
    if (depth_ == checkpoints_.size())
        checkpoints_.emplace_back();
    Checkpoint& checkpoint = checkpoints_[depth_];
    checkpoint.JournalSize = journalSize_;
    checkpoint.NakedRows = nakedRows_;
    checkpoint.NakedRowSummary = nakedRowSummary_;
    checkpoint.UnitCounts.assign(unitCounts_.begin(), unitCounts_.end());
    checkpoint.SingleUnits.assign(singleUnits_.begin(), singleUnits_.end());
    return static_cast<int>(depth_++);
}

int CandidateGrid::RollBack(int mark)
{
    const Checkpoint& checkpoint = checkpoints_[mark];
    int placements = 0;
    for (std::size_t i = journalSize_; i-- > checkpoint.JournalSize;) {
        const Site entry = journal_[i];
        const int digit = static_cast<int>(entry >> 24);
        if (digit != PlacementMark) {
            RestoreCandidate(entry, digit);
        } else {
            values_[SiteCell(entry)] = 0;
            ++emptyCount_;
            ++placements;
        }
    }
    journalSize_ = checkpoint.JournalSize;
    nakedRows_ = checkpoint.NakedRows;
    nakedRowSummary_ = checkpoint.NakedRowSummary;
    std::copy(checkpoint.UnitCounts.begin(), checkpoint.UnitCounts.end(), unitCounts_.begin());
    std::copy(checkpoint.SingleUnits.begin(), checkpoint.SingleUnits.end(), singleUnits_.begin());
    depth_ = static_cast<std::size_t>(mark);
    return placements;
}

void CandidateGrid::Eliminate(int cell, int digit)
{
    RemoveCandidate(SiteOf(cell), digit);
    CountDown(cell, digit);
}

int CandidateGrid::NextNakedCell(int from) const
{
    if (from >= CellCount)
        return -1;
    const int row = RowOf(from);
    const std::uint64_t rest = nakedRows_[row] & BitsFrom(ColumnOf(from));
    if (rest != 0)
        return CellIndexOf(LowestBit(rest), row);
    const std::uint64_t laterRows = nakedRowSummary_ & BitsFrom(row + 1);
    if (laterRows == 0)
        return -1;
    const int next = LowestBit(laterRows);
    return CellIndexOf(LowestBit(nakedRows_[next]), next);
}

int CandidateGrid::NextSingleUnit(int digit, int from) const
{
    const std::uint64_t* changed = SingleUnitWords(digit);
    int word = from / WordBits;
    if (word >= unitWords_)
        return -1;
    std::uint64_t bits = changed[word] & BitsFrom(from % WordBits);
    while (bits == 0) {
        if (++word == unitWords_)
            return -1;
        bits = changed[word];
    }
    return word * WordBits + LowestBit(bits);
}

std::uint64_t CandidateGrid::UnitBits(const Unit& unit, int digit) const
{
    const DigitBits& lines = lineBits_[digit];
    if (unit.Kind != UnitKind::Box)
        return (lines[LineWord(unit)] >> unit.First) & UnitLineMask;
    std::uint64_t bits = 0; // the box's rows one after the other
    for (int k = 0; k < BoxSize; ++k)
        bits |= ((lines[unit.Line + k] >> unit.First) & BoxLineMask) << (BoxSize * k);
    return bits;
}

int CandidateGrid::SingleCellOf(int unit, int digit) const
{
    const Unit& u = units_[unit];
    const int offset = LowestBit(UnitBits(u, digit));
    switch (u.Kind) {
    case UnitKind::Column:
        return CellIndexOf(u.Line, u.First + offset);
    case UnitKind::Row:
        return CellIndexOf(u.First + offset, u.Line);
    case UnitKind::Box:
        break;
    }
    return CellIndexOf(u.First + offset % BoxSize, u.Line + offset / BoxSize);
}

} // namespace kazoru
