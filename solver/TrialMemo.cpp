#include "TrialMemo.h"

#include "Bits.h"

#include <algorithm>

namespace kazoru {

TrialMemo::TrialMemo(const CandidateGrid& grid)
    : layout_(grid.Layout())
    , recordOf_(TrialOf(CellCount, 0), -1)
{
    int records = 0;
    for (const int cell : layout_.CoveredCells()) {
        if (grid.Value(cell) == 0)
            bits::ForEach(grid.Candidates(cell),
                [&](int digit) { recordOf_[TrialOf(cell, digit)] = records++; });
    }
    records_.resize(records);
}

std::optional<TrialMemo::Outcome> TrialMemo::Recall(
    int cell, int digit, const CandidateGrid& grid, bool consistent)
{
    Record& record = records_[recordOf_[TrialOf(cell, digit)]];
    if (!record.Known)
        return std::nullopt;
    const bool clean = !record.Result.Contradiction && !record.Unsettled;
    if (!StillHolds(record, grid, consistent && clean)) {
        record.Known = false;
        return std::nullopt;
    }
    record.CheckedUpTo = history_.size();
    return record.Result;
}

bool TrialMemo::StillHolds(const Record& record, const CandidateGrid& grid, bool consistent) const
{
    const TrialFootprint& footprint = record.Footprint;
    for (std::size_t i = record.CheckedUpTo; i < history_.size(); ++i) {
        const Change& change = history_[i];
        if (!footprint.Reaches(change.Cell))
            continue;
        if (consistent ? !StillConsistent(record, change, grid)
                       : !StaysUnchanged(footprint, change, grid))
            return false;
    }
    return true;
}

// The conditions at the changed cell and in its windows, on the digits that G lost there.
bool TrialMemo::StillConsistent(
    const Record& record, const Change& change, const CandidateGrid& grid) const
{
    const TrialFootprint& footprint = record.Footprint;
    const int cell = change.Cell;
    const auto [removed, placed] = footprint.At(cell);
    if (placed != 0)
        return grid.Value(cell) == placed
            || (grid.Value(cell) == 0 && (grid.Candidates(cell) >> placed & 1) != 0);
    const int lost = change.Digits & ~removed;
    if (lost == 0)
        return true;
    if (removed != 0 && grid.Value(cell) == 0 && bits::AtMostOne(grid.Candidates(cell) & ~removed))
        return false;
    bool holds = true;
    bits::ForEach(lost, [&](int digit) {
        for (const int window : layout_.WindowsOf(cell))
            holds = holds && WindowStillConsistent(record, window, digit, grid);
    });
    return holds;
}

// G keeps two places for the digit in the window (checked first: that is the common case), or
// the trial left the window's count of the digit alone (then G's count is the main line's,
// which is never 1, and a 0 stays 0 in a new run), or the digit is placed in the window, now
// or by the trial, or the trial left the window without a place in a way that settles at once.
bool TrialMemo::WindowStillConsistent(
    const Record& record, int window, int digit, const CandidateGrid& grid) const
{
    const TrialFootprint& footprint = record.Footprint;
    const GridLayout::Window& w = layout_.WindowAt(window);
    if (!MayHaveTouched(footprint, w, digit))
        return true;
    return KeepsTwoPlaces(footprint, window, digit, grid) || footprint.RemovedIn(w, digit) == 0
        || footprint.PlacedIn(w, digit) || grid.WindowHolds(window, digit)
        || std::ranges::count(record.Settled, window * CandidateGrid::WindowDigits + digit) != 0;
}

bool TrialMemo::KeepsTwoPlaces(
    const TrialFootprint& footprint, int window, int digit, const CandidateGrid& grid) const
{
    const GridLayout::Window& w = layout_.WindowAt(window);
    int places = 0;
    for (std::uint64_t cells = grid.WindowCandidates(window, digit); cells != 0 && places < 2;
         cells &= cells - 1) {
        const int cell = GridLayout::CellOf(w, bits::Lowest(cells));
        places += (footprint.Removed(RowOf(cell), digit) >> ColumnOf(cell) & 1) == 0 ? 1 : 0;
    }
    return places >= 2;
}

// The conditions of an unchanged trial at the changed cell and in its units. A unit of the
// cell counts only for a digit the cell lost and the trial removed somewhere in the unit.
bool TrialMemo::StaysUnchanged(
    const TrialFootprint& footprint, const Change& change, const CandidateGrid& grid) const
{
    const int cell = change.Cell;
    const auto [removed, placed] = footprint.At(cell);
    if (placed != 0
        || (removed != 0 && grid.Value(cell) == 0
            && bits::AtMostOne(grid.Candidates(cell) & ~removed)))
        return false;
    bool holds = true;
    bits::ForEach(change.Digits, [&](int digit) {
        for (const int window : layout_.WindowsOf(cell)) {
            const GridLayout::Window& w = layout_.WindowAt(window);
            holds = holds
                && (!MayHaveTouched(footprint, w, digit) || footprint.RemovedIn(w, digit) == 0
                    || KeepsTwoPlaces(footprint, window, digit, grid));
        }
    });
    return holds;
}

bool TrialMemo::MayHaveTouched(
    const TrialFootprint& footprint, const GridLayout::Window& window, int digit)
{
    const std::uint64_t run = bits::Range(window.First, window.First + FrameSize);
    switch (window.Kind) {
    case GridLayout::WindowKind::Column:
        return footprint.MayHaveRemoved(digit, run, bits::Bit(window.Line));
    case GridLayout::WindowKind::Row:
        return footprint.MayHaveRemoved(digit, bits::Bit(window.Line), run);
    case GridLayout::WindowKind::Box:
        break;
    }
    return footprint.MayHaveRemoved(digit, bits::Range(window.Line, window.Line + BoxSize),
        bits::Range(window.First, window.First + BoxSize));
}

void TrialMemo::Remember(int cell, int digit, Outcome outcome, const Removals& removed,
    std::span<const Placement> placed, const CandidateGrid& grid, std::span<const int> emptied,
    bool tooMany)
{
    Record& record = records_[recordOf_[TrialOf(cell, digit)]];
    record.Known = true;
    record.Result = outcome;
    record.CheckedUpTo = history_.size();
    record.Footprint.Record(layout_, removed, placed);
    record.Unsettled = tooMany;
    record.Settled.assign(emptied.begin(), emptied.end());
    for (const int window : emptied) {
        record.Unsettled = record.Unsettled
            || !SettlesAtOnce(record.Footprint, window / CandidateGrid::WindowDigits,
                window % CandidateGrid::WindowDigits, grid);
    }
}

// The placements of digit among the peers of each place of it in the window: the same single
// cell for all, and the place itself not filled by the trial.
bool TrialMemo::SettlesAtOnce(
    const TrialFootprint& footprint, int window, int digit, const CandidateGrid& grid) const
{
    const GridLayout::Window& w = layout_.WindowAt(window);
    int taker = -1;
    for (std::uint64_t places = grid.WindowCandidates(window, digit); places != 0;
         places &= places - 1) {
        const int place = GridLayout::CellOf(w, bits::Lowest(places));
        if (footprint.PlacedAt(place) != 0)
            return false;
        int found = -1;
        bool single = true;
        footprint.ForEachPlacement(digit, [&](int cell) {
            if (!layout_.ArePeers(place, cell))
                return;
            single = single && found < 0;
            found = cell;
        });
        if (!single)
            return false;
        if (found < 0 || (taker >= 0 && taker != found))
            return false;
        taker = found;
    }
    return true;
}

void TrialMemo::NoteMainLine(const Removals& removed)
{
    bits::ForEach(removed.Rows, [&](int row) {
        bits::ForEach(removed.Cells[row][0], [&](int col) {
            std::uint16_t digits = 0;
            for (int digit = 1; digit <= DigitCount; ++digit)
                digits |= (removed.Cells[row][digit] >> col & 1) << digit;
            history_.push_back({ static_cast<std::uint16_t>(CellIndexOf(col, row)), digits });
        });
    });
}

} // namespace kazoru
