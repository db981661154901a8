#pragma once

// The solver's working copy of a board: candidates as bitsets, kept current on every placement
// and brought back to where they were when a trial ends.
//
// For every digit d the candidate cells are held twice, as one word per row (bit = column) and
// one per column (bit = row), so that a frame row, a frame column or a box is a masked word:
//
//   Lines[line][digit]       digit 0 unused, 1 .. 9
//   line  0 .. 59   row r         bit c set: d is a candidate of (c, r)     bits 60..63 zero
//   line 60 .. 119  column c      bit r set: d is a candidate of (c, r)
//
// Empty cells with at most one candidate form a row-major bitset (NakedRows, one word a row).
//
// The units of the hidden-single scan (each frame's 9 columns then 9 rows, in frame list
// order, then the covered raster boxes) are numbered in scan order and keep a candidate count
// per digit, a byte each, eight to a word:
//
//   UnitCounts[digit * unitWords_ + w]   bits 63..56    ...   bits 15..8   bits 7..0
//                                        unit 8w + 7    ...   unit 8w + 1  unit 8w
//
// so the next unit holding a single is found eight counts at a time. Deductions thus jump
// straight to the next cell or unit that can act, in exactly the order a full scan would
// reach it.
//
// A trial is taken back by copying. Invariant: trialStart_ equals now_ on every row not in
// touchedRows_ (its Values, Candidates, NakedRows and row Lines) and on every column line not in
// touchedColumns_; the unit counts and the scalars are copied whole. Every change of now_ notes
// the rows and columns it writes, so EndTrial copies back only those.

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
    // digit, or -1. Returns -1 at once for a digit set aside by NoSingleUnits.
    int NextSingleUnit(int digit, int from) const;
    // That one candidate cell.
    int SingleCellOf(int unit, int digit) const;

    // Changes state: sets digit aside after a scan of all its units found no single; any change
    // of its counts brings it back.
    void NoSingleUnits(int digit) { now_.CountsChanged[digit] = false; }
    // Changes state: places a candidate digit into an empty covered cell.
    void Place(int cell, int digit);
    // Changes state: BeginTrial remembers the state; EndTrial returns to it and reports how many
    // placements it took back.
    void BeginTrial();
    int EndTrial();
    // Changes state: rules a candidate out for good (outside a trial, so nothing takes it back).
    void Eliminate(int cell, int digit);

private:
    enum class UnitKind : std::uint8_t { Column, Row, Box };
    struct Unit {
        UnitKind Kind;
        std::uint8_t Line; // the column of a column unit, the row of a row or box unit
        std::uint8_t First; // first row (column unit), first column (row or box unit)
    };
    // A cell's row span (columns FirstColumn .. EndColumn - 1 of its row) and column span
    // (rows FirstRow .. EndRow - 1 of its column).
    struct Spans {
        std::uint8_t FirstColumn = FieldSize;
        std::uint8_t EndColumn = 0;
        std::uint8_t FirstRow = FieldSize;
        std::uint8_t EndRow = 0;
    };
    // The words of one line, by digit (see the drawing above).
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

    // The layout, fixed for the whole solve (construction only).
    void CompileLayout(const BoardModel& model);
    void AddUnit(UnitKind kind, int line, int first);
    // Cell `offset` (0..8) of a unit: down a column, along a row, a box row by row.
    static int CellOfUnit(const Unit& unit, int offset);
    template <typename Visit> void ForEachCellOf(const Unit& unit, Visit visit) const;
    void CompileSpans();
    void IndexUnitsByCell();
    void LoadCandidates(const BoardModel& model);

    // Change state: copy the touched rows and columns and the counts from source to target,
    // and forget what was touched.
    void Restore(State& target, const State& source);
    // Change now_ without noting what they touch; their callers note it.
    void RemoveCandidate(int row, int col, int digit);
    void RemoveFromRow(int digit, int row, std::uint64_t columns);
    void RemoveFromColumn(int digit, int col, std::uint64_t rows);
    void AddCandidate(int row, int col, int digit);
    void CountDown(int cell, int digit);
    void SetNaked(int row, int col);
    void ClearNaked(int row, int col);

    // The unit's candidate cells for digit, bit k for CellOfUnit(unit, k).
    std::uint64_t UnitBits(const Unit& unit, int digit) const;
    std::uint8_t* UnitCounts(int digit) // writable: for the callers that change counts
    {
        return reinterpret_cast<std::uint8_t*>(now_.UnitCounts.data() + digit * unitWords_);
    }
    const std::uint64_t* UnitCountWords(int digit) const
    {
        return now_.UnitCounts.data() + digit * unitWords_;
    }

    State now_;
    State trialStart_; // see the invariant at the top
    std::uint64_t touchedRows_ = 0; // bit r: row r of now_ may differ from trialStart_
    std::uint64_t touchedColumns_ = 0; // bit c: column line c likewise

    std::array<Spans, CellCount> spans_ {};
    std::vector<std::uint16_t> coveredCells_;
    std::vector<Unit> units_;
    // A cell's units: cellUnits_[cellUnitsBegin_[cell] .. cellUnitsBegin_[cell + 1]).
    std::vector<std::uint32_t> cellUnitsBegin_;
    std::vector<std::uint16_t> cellUnits_;
    int unitWords_ = 0; // words of eight counts per digit
};

} // namespace kazoru
