#pragma once

// The bytes of the puzzle file, Qt-free. Every line ends with CR LF:
//
//   [Kazorix data]   header, compared byte for byte
//   [Waku data]      skipped on reading, whatever it holds
//   1464             frame positions in decimal, one a line, in list order
//   [Piece data]
//   329144           piece codes in decimal, one a line, oldest first
//   198198

#include "PuzzleFileError.h"
#include "PuzzleLists.h"

#include <optional>
#include <string>
#include <string_view>

namespace kazoru::storage {

std::string FormatPuzzleFile(const PuzzleLists& lists);

// Whether the first line of bytes is the puzzle file's header: what tells a puzzle file from
// any other text. The first line alone will do.
bool HasPuzzleFileHeader(std::string_view bytes);

// The whole file read and checked. std::nullopt when the first line is not the header; throws
// PuzzleFileError for a line that is not an integer (a missing "[Piece data]" reads as an empty
// line) and for a file that does not fit the board model, naming the offending line.
std::optional<PuzzleLists> ParsePuzzleFile(std::string_view bytes);

} // namespace kazoru::storage
