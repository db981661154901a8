#pragma once

// The companion file NAME.kzs beside a puzzle file NAME.kzx: what solving keeps beyond the
// pieces (which of them are givens, the player's own marks, the struck candidates). The puzzle
// file itself does not change. Text lines, numbers in decimal:
//
//   kazoru-solving 1
//   position 0123456789abcdef     fingerprint of the puzzle's frame and piece lists (hex)
//   given 1234                    a given's CellIndex, one line per given
//   note 1234 357                 the player's own marks of a cell, digits 1-9
//   struck 1234 68                candidates of a cell struck out by applied hint steps
//
// A companion that is not this format, or whose fingerprint or givens do not fit the puzzle it
// lies beside, is ignored whole. No Qt.

#include "PuzzleLists.h"

#include <SolvingState.h>
#include <optional>
#include <string>
#include <string_view>

namespace kazoru::storage {

// The companion's text for an active state on the position described by lists.
std::string FormatSolving(const SolvingState& state, const PuzzleLists& lists);

// The active state the text describes, when it belongs to this position: the fingerprint of
// lists matches and every given lies on a filled cell of position.
std::optional<SolvingState> ParseSolving(
    std::string_view text, const PuzzleLists& lists, const BoardModel& position);

} // namespace kazoru::storage
