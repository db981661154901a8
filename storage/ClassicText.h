#pragma once

// The common text forms of a classic 9x9 puzzle, as web pages and other programs give them:
//
//   line  81 characters, the rows top to bottom; '.', '0' or '-' an empty cell. A text of such
//         lines holds one puzzle per line (.sdm).
//   grid  9 rows of 9 cells; '.' or '0' an empty cell, '|' and spaces between cells ignored,
//         lines of '-', '+', '=' and '|' between bands skipped (.sdk, .ss).
//
// Either is laid on the field as the collections' classic puzzles are. No Qt.

#include "TextLines.h"
#include "TextPuzzle.h"

#include <span>
#include <string_view>

namespace kazoru::storage {

// Whether line, without trailing blanks, is as long as a classic line.
bool IsClassicLine(std::string_view line);
// Throws TextPuzzleError for a character that is no cell, naming its line and column.
TextPuzzle ReadClassicLine(std::string_view line, std::size_t lineIndex);

// Whether the lines of one block (comments left out) are a classic grid: they have separators,
// or 9 lines.
bool IsClassicGrid(std::span<const NumberedLine> lines);
// Throws TextPuzzleError for a row without 9 cells, a character that is no cell or a grid
// without 9 rows.
TextPuzzle ReadClassicGrid(std::span<const NumberedLine> lines);

} // namespace kazoru::storage
