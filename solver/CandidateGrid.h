#pragma once

// The solver's working copy of a board: candidates as bitsets, kept current on every placement
// and brought back to where they were when a trial ends.
//
// For every digit d the candidate cells are held twice, as one 60-bit word per row (bit =
// column) and one per column (bit = row), so that a frame row, a frame column or a box is a
// masked word. Empty cells with at most one candidate form a row-major bitset.
//
// The units of the hidden-single scan (each frame's 9 columns then 9 rows, in frame list
// order, then the covered raster boxes) are numbered in scan order and keep a candidate count
// per digit, a byte each; the next unit holding a single is found eight counts at a time.
// Deductions thus jump straight to the next cell or unit that can act, in exactly the order a
// full scan would reach it.
//
// A trial is taken back by copying: the grid keeps a second copy of its state as it was when
// the trial began, and notes which rows and columns anything since has touched; only those are
// copied back, the unit counts wholesale.

#include <BoardModel.h>

#include <array>
#include <cstdint>
#include <vector>

namespace kazoru {

class CandidateGrid {
public:
    explicit CandidateGrid(const BoardModel& model);

    int Value(int cell) const { return now_.Values[cell]; }
    std::uint16_t Candidates(int cell) const { return now_.Candidates[cell]; } // bit d = digit d
    int EmptyCount() const { return now_.EmptyCount; }
    // Covered cells in row-major order.
    const std::vector<std::uint16_t>& CoveredCells() const { return coveredCells_; }

    // The first empty cell at or after `from` (row-major) with at most one candidate, or -1.
    int NextNakedCell(int from) const;
    // The first unit at or after `from` in scan order with exactly one candidate cell for
    // digit, or -1.
    int NextSingleUnit(int digit, int from);
    // That one candidate cell.
    int SingleCellOf(int unit, int digit) const;

    // Places a candidate digit into an empty covered cell.
    void Place(int cell, int digit);
    // Remembers the state; EndTrial returns to it and reports how many placements it took back.
    void BeginTrial();
    int EndTrial();
    // Rules a candidate out for good: outside a trial, so nothing takes it back.
    void Eliminate(int cell, int digit);

private:
    enum class UnitKind : std::uint8_t { Column, Row, Box };
    struct Unit {
        UnitKind Kind;
        std::uint8_t Line; // the column of a column unit, the row of a row or box unit
        std::uint8_t First; // first row (column unit), first column (row or box unit)
    };
    // A cell's row span (columns RowBegin .. RowEnd - 1) and column span (rows).
    struct Spans {
        std::uint8_t RowBegin = FieldSize;
        std::uint8_t RowEnd = 0;
        std::uint8_t ColumnBegin = FieldSize;
        std::uint8_t ColumnEnd = 0;
    };
    // Line l of the field (rows 0..59, then columns 0..59 as 60..119): for each digit, the
    // candidates along it (bit = column of a row, row of a column).
    using LineDigits = std::array<std::uint64_t, DigitCount + 1>;
    struct State {
        std::array<std::int8_t, CellCount> Values {};
        std::array<std::uint16_t, CellCount> Candidates {};
        std::array<LineDigits, 2 * FieldSize> Lines {};
        std::array<std::uint64_t, FieldSize> NakedRows {}; // empty cells with at most one candidate
        std::uint64_t NakedRowSummary = 0; // bit r: NakedRows[r] is not zero
        int EmptyCount = 0;
        std::vector<std::uint64_t> UnitCounts; // per digit 0..9, a byte per unit
        // Per digit: false when no count has changed since a full read found no 1.
        std::array<bool, DigitCount + 1> CountsChanged {};
    };

    void CompileLayout(const BoardModel& model);
    void AddUnit(UnitKind kind, int line, int first);
    template <typename Visit> void ForEachCellOf(const Unit& unit, Visit visit) const;
    void CompileSpans();
    void IndexUnitsByCell();
    void LoadCandidates(const BoardModel& model);
    void Restore(State& target, const State& source);

    void RemoveCandidate(int row, int col, int digit);
    void RemoveFromRow(int digit, int row, std::uint64_t columns);
    void RemoveFromColumn(int digit, int col, std::uint64_t rows);
    void AddCandidate(int row, int col, int digit);
    void CountDown(int cell, int digit);
    void SetNaked(int row, int col);
    void ClearNaked(int row, int col);
    std::uint64_t UnitBits(const Unit& unit, int digit) const;
    std::uint8_t* UnitCounts(int digit)
    {
        return reinterpret_cast<std::uint8_t*>(now_.UnitCounts.data() + digit * unitWords_);
    }
    const std::uint64_t* UnitCountWords(int digit) const
    {
        return now_.UnitCounts.data() + digit * unitWords_;
    }

    State now_;
    State trialStart_; // equal to now_ but on the rows and columns touched since it was copied
    std::uint64_t touchedRows_ = 0;
    std::uint64_t touchedColumns_ = 0;

    std::array<Spans, CellCount> spans_ {};
    std::vector<std::uint16_t> coveredCells_;
    std::vector<Unit> units_;
    // A cell's units: cellUnits_[cellUnitsBegin_[cell] .. cellUnitsBegin_[cell + 1]).
    std::vector<std::uint32_t> cellUnitsBegin_;
    std::vector<std::uint16_t> cellUnits_;
    int unitWords_ = 0; // words of eight counts per digit
};

} // namespace kazoru
