#pragma once

// What solving keeps beside the position. When solving begins, the digits on the board become
// the givens; every digit entered after that is the player's answer. The player's own pencil
// marks and the candidates that applied hint steps struck out live here too. Inactive, the
// state is empty and the board is edited as without it. No Qt.
//
//   Givens  cells whose digit the player cannot change or erase
//   Notes   the player's own marks per cell (bit d - 1 for digit d)
//   Struck  candidates struck out by applied steps: the automatic marks and the next hint
//           start after them; the player's own marks do not follow them

#include "BoardModel.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace kazoru {

// A bit per digit: bit d - 1 set means digit d.
using DigitBits = std::uint16_t;

constexpr DigitBits DigitBitOf(int digit)
{
    return static_cast<DigitBits>(1u << (digit - 1));
}

// The digits that the cell's counters still allow; none for a filled or uncovered cell.
DigitBits CandidateBits(const Cell& cell);

struct SolvingState {
    bool Active = false;
    std::bitset<CellCount> Givens;
    std::array<DigitBits, CellCount> Notes {};
    std::array<DigitBits, CellCount> Struck {};

    bool operator==(const SolvingState&) const = default;

    // The digits on the board become the givens; marks start empty.
    void Start(const BoardModel& position);
    void End() { *this = {}; }

    bool Locks(int cell) const { return Active && Givens[cell]; }
    bool IsAnswer(const BoardModel& position, int cell) const;

    void ToggleNote(int cell, int digit) { Notes[cell] ^= DigitBitOf(digit); }
    // Own marks keep only what the position allows: a digit entered in a unit leaves the marks
    // of its cells, and a filled cell has none.
    void FollowPosition(const BoardModel& position);

    // The candidates of the cell without those struck out: the automatic marks.
    DigitBits AutomaticMarks(const BoardModel& position, int cell) const;
    // The marks a cell shows: the player's own where there are any, else the automatic ones.
    DigitBits ShownMarks(const BoardModel& position, int cell) const;

    // As piece codes, for the solvers: the givens on the board and the struck candidates.
    std::vector<std::int32_t> GivenPieces(const BoardModel& position) const;
    std::vector<std::int32_t> StruckPieces() const;
};

} // namespace kazoru
