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
// Each window of the hidden-single scan (RatingLayout) keeps a candidate count per digit, a byte
// each, eight to a word, and the windows whose count is exactly 1 form a bitset per digit:
//
//   WindowCounts[digit * countWords_ + w]   bits 63..56    ...   bits 15..8   bits 7..0
//                                           window 8w + 7  ...   window 8w+1  window 8w
//   Singles[digit * singleWords_ + w]       bit b: window 64w + b has a count of 1
//   SingleSummary[digit]                    bit w: Singles word w is not zero
//
// so the next unit holding a single is the first unit, in scan order, of a window in that
// small set. Deductions thus jump straight to the next cell or unit that can act, in exactly
// the order a full scan would reach it.
//
// A trial is taken back by copying. Invariant: trialStart_ equals now_ on every row not in
// touchedRows_ (its Values, Candidates, NakedRows and row Lines), on every column line not in
// touchedColumns_ and on the counts of every digit not in touchedCountDigits_; the single
// bitsets and the scalars are copied whole. Every change of now_ notes what it writes, so
// BeginTrial and EndTrial copy only that.
//
// What a trial removed, and what the main line removed since a snapshot of its row lines, is
// read off the row lines themselves: a candidate is gone where a row word lost its bit.

#include "RatingLayout.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kazoru {

// Per digit, one word (digit 0: any digit, where that is kept).
using DigitMasks = std::array<std::uint64_t, DigitCount + 1>;

// For each row, per digit the columns of the cells whose candidate it is (RowLines) or that
// lost it (Removals); digit 0 unused. Removals also keeps at digit 0 the columns of the cells
// that lost any, and per row the digits lost there.
using RowLines = std::array<DigitMasks, FieldSize>;
struct Removals {
    RowLines Cells {};
    std::array<std::uint16_t, FieldSize> Digits {};
    std::uint64_t Rows = 0; // bit r: row r has a removal
};

class CandidateGrid {
public:
    CandidateGrid(const RatingLayout& layout, const BoardModel& model);

    const RatingLayout& Layout() const { return layout_; }
    int Value(int cell) const { return now_.Values[cell]; } // 0 also on uncovered cells
    std::uint16_t Candidates(int cell) const { return now_.Candidates[cell]; } // bit d = digit d
    int EmptyCount() const { return now_.EmptyCount; }
    // The window's candidate cells for digit, bit k for RatingLayout::CellOf(window, k).
    std::uint64_t WindowCandidates(int window, int digit) const
    {
        return WindowBits(layout_.WindowAt(window), digit);
    }
    // Whether a cell of the window holds digit.
    bool WindowHolds(int window, int digit) const;

    // The first empty cell at or after `from` (row-major) with at most one candidate, or -1.
    int NextNakedCell(int from) const;
    // The first unit at or after `from` in scan order with exactly one candidate cell for
    // digit, or -1.
    int NextSingleUnit(int digit, int from) const;
    // That one candidate cell.
    int SingleCellOf(int unit, int digit) const;

    // Changes state: places a candidate digit into an empty covered cell.
    void Place(int cell, int digit);
    // Changes state: BeginTrial remembers the state; EndTrial returns to it, reports how many
    // placements it took back and, if asked, writes the candidates the trial removed into
    // `removed`.
    void BeginTrial();
    int EndTrial();
    int EndTrial(Removals& removed);
    // Whether, since BeginTrial, an empty cell lost its last candidate; and the windows that
    // lost the last place of a digit that they do not hold, as window * 16 + digit (at most
    // EmptiedWindowsKept; more set EmptiedTooMany).
    bool EmptiedCell() const { return emptiedCell_; }
    const std::vector<int>& EmptiedWindows() const { return emptiedWindows_; }
    bool EmptiedTooMany() const { return emptiedTooMany_; }
    static constexpr int EmptiedWindowsKept = 8;
    static constexpr int WindowDigits = 16;
    // Changes state: rules a candidate out for good (outside a trial, so nothing takes it back).
    void Eliminate(int cell, int digit);
    // Changes state: takes over the position of another grid of the same layout.
    void TakePosition(const CandidateGrid& other);

    // The candidates of every row now, and those removed since such a copy was taken.
    void CopyRowLines(RowLines& lines) const;
    void RemovedSince(const RowLines& lines, Removals& removed) const;

private:
    // The words of one line, by digit (see the drawing above).
    using LineDigits = DigitMasks;
    struct State {
        std::array<std::int8_t, CellCount> Values {};
        std::array<std::uint16_t, CellCount> Candidates {};
        std::array<LineDigits, 2 * FieldSize> Lines {};
        RowMasks NakedRows {}; // empty cells with at most one candidate
        std::uint64_t NakedRowSummary = 0; // bit r: NakedRows[r] is not zero
        int EmptyCount = 0;
        std::vector<std::uint64_t> WindowCounts; // per digit, a byte per window
        std::vector<std::uint64_t> Singles; // per digit, a bit per window
        DigitMasks SingleSummary {}; // per digit, a bit per word of Singles
    };

    void LoadCandidates(const BoardModel& model);
    void CountWindows();

    // Changes state: copies what was touched from source to target, and forgets it.
    void Restore(State& target, const State& source);
    // Change now_ and note the touched count digits, but leave noting the rows and columns
    // they touch to their callers.
    void RemoveCandidate(int row, int col, int digit);
    void RemoveFromRow(int digit, int row, std::uint64_t columns);
    void RemoveFromColumn(int digit, int col, std::uint64_t rows);
    void CountDown(int cell, int digit);
    void SetSingle(int digit, int window, bool single);
    void SetNaked(int row, int col);
    void ClearNaked(int row, int col);
    void NoteEmptiedWindow(int window, int digit);
    // Changes now_ without noting anything: the initial load.
    void AddCandidate(int row, int col, int digit);

    // The window's candidate cells for digit, bit k for RatingLayout::CellOf(window, k).
    std::uint64_t WindowBits(const RatingLayout::Window& window, int digit) const;

    const RatingLayout& layout_;
    int countWords_ = 0; // words of WindowCounts per digit
    int singleWords_ = 0; // words of Singles per digit
    State now_;
    State trialStart_; // see the invariant at the top
    std::uint64_t touchedRows_ = 0; // bit r: row r of now_ may differ from trialStart_
    std::uint64_t touchedColumns_ = 0; // bit c: column line c likewise
    std::uint32_t touchedCountDigits_ = 0; // bit d: the counts of digit d likewise
    int placingCell_ = -1; // while Place runs: its cell and digit
    int placingDigit_ = 0;
    bool emptiedCell_ = false;
    std::vector<int> emptiedWindows_;
    bool emptiedTooMany_ = false;
};

} // namespace kazoru
