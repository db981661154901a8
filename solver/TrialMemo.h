#pragma once

// What the trials of a scan found, kept across eliminations for as long as it still holds, so
// that the scan after an elimination runs again only the trials whose outcome may have changed.
//
// A trial starts from the main line's resting position: no empty cell with fewer than two
// candidates, no unit with one place for a digit. From there its deductions act only where its
// own placements changed something. What a trial reads is therefore the candidates of the
// cells that lost one in it (its footprint), and the candidates of their peers (the cells that
// share a frame row, a frame column or a box with them). Only trials without contradiction
// are remembered; such a trial runs until it finds no more singles, so it leaves every empty
// cell with two candidates or more. Let G be the main line's position now with the trial's
// removals applied: a new run's position always contains G. Two ways to vouch for a
// remembered outcome after the main line has removed more candidates:
//
//  - Unchanged: every cell that the main line took candidates from is no cell the trial
//    filled, and is filled now or keeps two candidates in G; and in every unit of such a cell
//    in which the trial removed a digit that the cell lost, G keeps two places for the digit.
//    Then a new run, step by step, meets the same cells with one candidate and the same units
//    with one place for a digit as the trial did: those cells and units have two or more in
//    both runs, and every other cell and unit is the same in both. It makes the same
//    placements in the same order: no contradiction, the same score bits.
//
//  - Still consistent (only once both score bits are set, since its score bits may now
//    differ): if every cell the trial filled still has its digit as a candidate (or holds it),
//    every other cell of the footprint keeps two candidates in G, and every unit in which the
//    trial removed a digit either gets that digit (placed now or by the trial) or keeps two
//    places for it in G, then a new run never leaves G's reach: each naked
//    or hidden single it meets is one of the trial's own placements, so it never meets a cell
//    without candidates. Its outcome is still "no contradiction".
//    A unit that the trial left without a place for a digit it does not hold breaks this, as
//    a new run in another order may find a hidden single there - unless one placement of the
//    trial takes the digit from all the unit's places at once: they are all its peers, none is
//    filled by the trial, and no other placement of the digit is a peer of one of them. Then
//    the unit keeps two places or more until that placement, and none after. That stays so as
//    the main line removes more, so it is checked once, when the trial is recorded.
//
// The main line's removals are kept as a history; a remembered trial is checked against the
// part of it that came after its last check, when the scan comes to it.
//
// Between two calls of NoteMainLine, several threads may call Recall and Remember at once, for
// different trials.

#include "CandidateGrid.h"
#include "TrialFootprint.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kazoru {

class TrialMemo {
public:
    struct Outcome {
        bool Contradiction = false;
        int ScoreBits = 0; // NakedSingleBit | HiddenSingleBit as the trial's deductions set them
    };

    // Room for a record of every candidate of the grid: trials are only ever run on those.
    explicit TrialMemo(const CandidateGrid& grid);

    // Changes state: the remembered outcome of the trial of digit at cell if the main line's
    // removals since it was last vouched for leave it unchanged, or, with `consistent`, still
    // consistent; otherwise the trial is forgotten and nothing is returned.
    std::optional<Outcome> Recall(int cell, int digit, const CandidateGrid& grid, bool consistent);
    // Changes state: records a trial without contradiction, run from the main line's resting
    // position, which `grid` shows: the candidates it removed, the digits it placed and the
    // windows it left without a place for a digit they do not hold (CandidateGrid's
    // EmptiedWindows; `tooMany` when there were more).
    void Remember(int cell, int digit, Outcome outcome, const Removals& removed,
        std::span<const Placement> placed, const CandidateGrid& grid, std::span<const int> emptied,
        bool tooMany);
    // Changes state: the main line removed these candidates since its last call.
    void NoteMainLine(const Removals& removed);

private:
    struct Record {
        bool Known = false;
        bool Unsettled = false; // it left a unit without a place in a way a new run may not
        std::vector<int> Settled; // the windows it left so, window * WindowDigits + digit
        Outcome Result;
        std::size_t CheckedUpTo = 0; // the main line's history up to here is vouched for
        TrialFootprint Footprint;
    };
    // A cell that the main line took candidates from.
    struct Change {
        std::uint16_t Cell;
        std::uint16_t Digits;
    };

    static int TrialOf(int cell, int digit) { return cell * (DigitCount + 1) + digit; }
    bool StillHolds(const Record& record, const CandidateGrid& grid, bool consistent) const;
    bool StillConsistent(
        const Record& record, const Change& change, const CandidateGrid& grid) const;
    bool WindowStillConsistent(
        const Record& record, int window, int digit, const CandidateGrid& grid) const;
    // Whether G keeps two places for digit in the window.
    bool KeepsTwoPlaces(
        const TrialFootprint& footprint, int window, int digit, const CandidateGrid& grid) const;
    bool StaysUnchanged(
        const TrialFootprint& footprint, const Change& change, const CandidateGrid& grid) const;
    bool SettlesAtOnce(
        const TrialFootprint& footprint, int window, int digit, const CandidateGrid& grid) const;
    // False when the trial surely removed digit from no cell of the window.
    static bool MayHaveTouched(
        const TrialFootprint& footprint, const GridLayout::Window& window, int digit);

    const GridLayout& layout_;
    std::vector<int> recordOf_; // per candidate at the start: its record
    std::vector<Record> records_;
    std::vector<Change> history_;
};

} // namespace kazoru
