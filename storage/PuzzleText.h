#pragma once

// Puzzles in every text form the program reads, one at a time, the form found from the text:
//
//   - the text form of any layout (LayoutText.h): a frames line and its block, or a block alone
//     that is taken to be the known shape whose covered cells are its non-space characters
//     (the collections' text files, whatever their name);
//   - the classic forms (ClassicText.h): 81-character lines, one puzzle each, and 9-line grids.
//
// Puzzles are one empty line apart (the classic lines need none); a line starting with '#' is a
// comment. What the window pastes and opens, and what both tools read, goes through here. No Qt.

#include "PuzzleShapes.h"
#include "TextLines.h"
#include "TextPuzzle.h"
#include "TextPuzzleError.h"

#include <istream>
#include <optional>
#include <string_view>
#include <vector>

namespace kazoru::storage {

// A block without a frames line that matches no known shape (Candidates empty) or several.
class ShapeMatchError : public TextPuzzleError {
public:
    ShapeMatchError(
        const std::string& message, std::size_t line, std::vector<const PuzzleShape*> candidates)
        : TextPuzzleError(message, line)
        , candidates_(std::move(candidates))
    {
    }

    const std::vector<const PuzzleShape*>& Candidates() const { return candidates_; }

private:
    std::vector<const PuzzleShape*> candidates_;
};

// Reads the puzzles of a text, holding no more than one puzzle of it ahead: texts of any size.
// The text must outlive the reader.
class PuzzleTextReader {
public:
    explicit PuzzleTextReader(std::istream& text)
        : lines_(text)
    {
    }

    // The next puzzle, or nullopt after the last. Throws TextPuzzleError (ShapeMatchError for a
    // block of no single known shape) with the line and column of the first problem; the
    // puzzles before it were fine.
    std::optional<TextPuzzle> Next();

private:
    std::optional<NumberedLine> NextContentLine();
    std::vector<NumberedLine> BlockFrom(NumberedLine first);
    TextPuzzle ReadLayout(const NumberedLine& framesLine);

    TextLines lines_;
};

// Every puzzle of the text, or none: throws as PuzzleTextReader::Next does.
std::vector<TextPuzzle> ReadPuzzleText(std::istream& text);
std::vector<TextPuzzle> ReadPuzzleText(std::string_view text);

} // namespace kazoru::storage
