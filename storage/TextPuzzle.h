#pragma once

// Puzzles of the public collections in their plain-text formats, placed on the field.
//
//   classic  one line of 81 characters per puzzle, rows top to bottom
//   others   one block of exactly R lines of C characters per puzzle (the shape's box),
//            blocks separated by one empty line; a line that lost its trailing spaces is
//            padded to C
//
// '1'..'9' is a given, '.' an empty covered cell, ' ' a cell that belongs to no grid of the
// shape. The shape's box is centred on the field and moved up and left onto the 3-cell
// raster: a classic grid lands at FramePos 1464, a samurai on the corners-and-centre template.
// No Qt.

#include "PuzzleShapes.h"
#include "TextPuzzleError.h"

#include <BoardModel.h>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kazoru::storage {

// One puzzle laid on the field: frame positions in the shape's order and the givens as piece
// codes in row-major order of the field.
struct TextPuzzle {
    std::vector<std::int32_t> Frames;
    std::vector<std::int32_t> Givens;

    bool operator==(const TextPuzzle&) const = default;
};

// Reads the puzzles of a text one at a time, holding no more than one line of it ahead: texts of
// any size. The text must outlive the reader.
class TextPuzzleReader {
public:
    TextPuzzleReader(std::istream& text, const PuzzleShape& shape);
    ~TextPuzzleReader();

    // The next puzzle, or nullopt after the last. Throws TextPuzzleError on malformed text (the
    // puzzles before it were fine) and when the text cannot be read.
    std::optional<TextPuzzle> Next();

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

// Every puzzle of the text, in order. Throws TextPuzzleError on malformed text.
std::vector<TextPuzzle> ParseTextPuzzles(std::string_view text, const PuzzleShape& shape);
// The same for a whole file; throws TextPuzzleError also when it cannot be read.
std::vector<TextPuzzle> ReadTextPuzzleFile(const std::string& path, const PuzzleShape& shape);
// The same in the shape that the file's name gives.
std::vector<TextPuzzle> ReadTextPuzzleFile(const std::string& path);

// Loads the puzzle's frames and givens as the model's whole position; the rebuild places the
// givens in order through SetCell, which refuses a given that an earlier one forbids.
void LoadTextPuzzle(BoardModel& model, const TextPuzzle& puzzle);
// The model's frames, and the digits of its covered cells as givens in row-major order.
TextPuzzle TextPuzzleOf(const BoardModel& model);

} // namespace kazoru::storage
