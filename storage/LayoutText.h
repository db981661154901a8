#pragma once

// The text form of a puzzle of any layout:
//
//   frames 1,1 1,13 7,7 13,1 13,13    optional: each frame's top-left cell on the field,
//                                     1-based, row first, in frame-list order
//   .....3...   .........             then the block of the frames' bounding box (TextBlock)
//
// Without the frames line the block is one of the known shapes, laid on the field as the
// collections' puzzles are (PuzzleShapes.h). No Qt.

#include "TextPuzzle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kazoru::storage {

// Whether line starts with the word "frames".
bool IsFramesLine(std::string_view line);
// The frame positions of a frames line. Throws TextPuzzleError for an entry that is not
// ROW,COLUMN, a frame that would not lie inside the field, or more frames than the board holds.
std::vector<std::int32_t> ReadFramesLine(std::string_view line, std::size_t lineIndex);

// The puzzle in text form: the frames line unless its frames are a known shape's (ShapeLaidOutAs),
// then the block with the givens' digits. Every line ends in '\n'.
std::string FormatPuzzleText(const TextPuzzle& puzzle);

} // namespace kazoru::storage
