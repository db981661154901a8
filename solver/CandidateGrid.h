#pragma once

// The solver's working copy of a board: candidates as bitsets, kept current on every placement
// and taken back wholesale when a trial is rolled back.
//
// For every digit d the candidate cells are held twice, as one 60-bit word per row (bit =
// column) and one per column (bit = row), so that a frame row, a frame column or a box is a
// masked word. Empty cells with at most one candidate form a row-major bitset. The units of
// the hidden-single scan (each frame's 9 columns then 9 rows, in frame list order, then the
// covered raster boxes) are numbered in scan order and keep their candidate count per digit;
// per digit, a bitset marks the units whose count is exactly 1. Deductions thus jump straight
// to the next cell or unit that can act, in exactly the order a full scan would reach it.
//
// A rollback replays the journal of removed candidates backwards; the counts, the marks and
// the naked cells it restores wholesale from the checkpoint.

#include <BoardModel.h>
#include <array>
#include <cstdint>
#include <vector>

namespace kazoru {

class CandidateGrid {
public:
    explicit CandidateGrid(const BoardModel& model);

    int Value(int cell) const { return values_[cell]; }
    std::uint16_t Candidates(int cell) const { return candidates_[cell]; } // bit d = digit d
    int EmptyCount() const { return emptyCount_; }
    // Covered cells in row-major order.
    const std::vector<std::uint16_t>& CoveredCells() const { return coveredCells_; }

    // The first empty cell at or after `from` (row-major) with at most one candidate, or -1.
    int NextNakedCell(int from) const;
    // The first unit at or after `from` in scan order with exactly one candidate cell for
    // digit, or -1.
    int NextSingleUnit(int digit, int from) const;
    // That one candidate cell.
    int SingleCellOf(int unit, int digit) const;

    // Places a candidate digit into an empty covered cell.
    void Place(int cell, int digit);
    // Remembers the state; RollBack(mark) returns to it and reports how many placements it
    // took back. Marks nest.
    int Mark();
    int RollBack(int mark);
    // Rules a candidate out for good: no rollback brings it back.
    void Eliminate(int cell, int digit);

private:
    enum class UnitKind : std::uint8_t { Column, Row, Box };
    struct Unit {
        UnitKind Kind;
        std::uint8_t Line; // the column of a column unit, the row of a row or box unit
        std::uint8_t First; // first row (column unit), first column (row or box unit)
    };
    // A cell with its row and column at hand, so that hot paths never divide by 60:
    // cell | row << 12 | col << 18. A journal entry adds the digit at bit 24: a removed
    // candidate, or (PlacementMark) a placement into the cell.
    using Site = std::uint32_t;
    static constexpr int PlacementMark = 0;
    static constexpr Site SiteOf(int cell)
    {
        return Site(cell) | Site(RowOf(cell)) << 12 | Site(ColumnOf(cell)) << 18;
    }
    static constexpr int SiteCell(Site site) { return site & 0xFFF; }
    static constexpr int SiteRow(Site site) { return (site >> 12) & 0x3F; }
    static constexpr int SiteColumn(Site site) { return (site >> 18) & 0x3F; }
    static constexpr Site JournalEntry(Site site, int digit) { return site | Site(digit) << 24; }

    using LineBits = std::array<std::uint64_t, FieldSize>;
    // One digit's candidates: rows 0..59 (bit = column), then columns 0..59 (bit = row).
    using DigitBits = std::array<std::uint64_t, 2 * FieldSize>;
    // What a rollback restores wholesale rather than change by change.
    struct Checkpoint {
        std::size_t JournalSize;
        LineBits NakedRows;
        std::uint64_t NakedRowSummary;
        std::vector<std::uint16_t> UnitCounts;
        std::vector<std::uint64_t> SingleUnits;
    };

    void CompileLayout(const BoardModel& model);
    void CompileSpans();
    void AddUnit(UnitKind kind, int line, int first);
    template <typename Visit> void ForEachCellOf(const Unit& unit, Visit visit) const;
    void IndexUnitsByCell();
    void LoadCandidates(const BoardModel& model);

    void RemoveCandidate(Site site, int digit);
    void RemoveJournaled(Site site, int digit);
    template <bool Vertical>
    void RemoveFromLine(int digit, int line, std::uint64_t cells, Site placed);
    void RestoreCandidate(Site site, int digit);
    void CountDownUnit(int unit, int digit);
    void CountDown(int cell, int digit);
    void CountDownPeer(Site peer, int digit, Site placed);
    void ZeroUnits(int cell, int digit);
    void SetNaked(int row, int col);
    void ClearNaked(int row, int col);
    std::uint64_t UnitBits(const Unit& unit, int digit) const;
    static int LineWord(const Unit& unit);
    std::uint64_t* SingleUnitWords(int digit) { return &singleUnits_[digit * unitWords_]; }
    const std::uint64_t* SingleUnitWords(int digit) const
    {
        return &singleUnits_[digit * unitWords_];
    }
    std::uint16_t* UnitCounts(int digit) { return &unitCounts_[digit * unitTotal_]; }

    std::array<std::int8_t, CellCount> values_ {};
    std::array<std::uint16_t, CellCount> candidates_ {};
    int emptyCount_ = 0;

    std::array<DigitBits, DigitCount + 1> lineBits_ {};
    LineBits nakedRows_ {}; // empty cells with at most one candidate
    std::uint64_t nakedRowSummary_ = 0; // bit r: nakedRows_[r] is not zero

    // A cell's row span (columns RowBegin .. RowEnd - 1) and column span (rows).
    struct Spans {
        std::uint8_t RowBegin = FieldSize;
        std::uint8_t RowEnd = 0;
        std::uint8_t ColumnBegin = FieldSize;
        std::uint8_t ColumnEnd = 0;
    };
    std::array<Spans, CellCount> spans_ {};
    std::vector<std::uint16_t> coveredCells_;

    std::vector<Unit> units_;
    // A frame row or column through a cell, with where its nine cells start along the line.
    struct LineRef {
        std::uint16_t Unit;
        std::uint8_t First;
        bool Row;
    };
    // A cell's frame rows and columns: cellLines_[cellLinesBegin_[cell] .. [cell + 1]); its box
    // unit, or -1.
    std::vector<std::uint32_t> cellLinesBegin_;
    std::vector<LineRef> cellLines_;
    std::array<std::int16_t, CellCount> cellBox_ {};
    int unitTotal_ = 0;
    int unitWords_ = 0; // 64-bit words of one digit's unit bitset
    // Per digit 0..9, one count per unit. Neither counts nor unit indices are bytes: a byte
    // store may alias anything and would make the compiler reload everything after it.
    std::vector<std::uint16_t> unitCounts_;
    std::vector<std::uint64_t> singleUnits_; // per digit 0..9, unitWords_ words each

    std::vector<Site> journal_; // sized for the worst case: no growth during the search
    std::size_t journalSize_ = 0;
    std::vector<Checkpoint> checkpoints_; // reused slots; the first `depth_` are live
    std::size_t depth_ = 0;
};

} // namespace kazoru
