#pragma once

// The block of a puzzle text: the bounding box of its frames, one line per row, one character
// per cell:
//
//   '1'..'9'  a given            '.'  an empty covered cell
//   ' '       a cell no frame covers (a line may end early: the rest is spaces)
//
// A block knows which of its cells are covered and where it lies on the field. No Qt.

#include "PuzzleShapes.h"
#include "TextLines.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kazoru::storage {

class TextBlock {
public:
    // The box of a shape, laid on the field as the collections' puzzles are (FieldOrigin).
    static TextBlock OfShape(const PuzzleShape& shape);
    // The bounding box of frames at their place on the field; empty without frames. Every
    // position must be valid (IsValidFramePos).
    static TextBlock OfFrames(std::span<const std::int32_t> frames);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Covers(int row, int column) const;

    // Reads one cell of the block: a given is appended to givens as a piece code. Throws
    // TextPuzzleError for any other character than the cell allows, naming lineIndex and
    // columnIndex, the character's place in the text.
    void ReadCell(char ch, std::size_t lineIndex, std::size_t columnIndex, int row, int column,
        std::vector<std::int32_t>& givens) const;
    // Reads row of the block from line, padded with spaces to the block's width.
    void ReadRow(std::string_view line, std::size_t lineIndex, int row,
        std::vector<std::int32_t>& givens) const;
    // Whether the non-space characters of lines are exactly the block's covered cells.
    bool CoversExactly(std::span<const NumberedLine> lines) const;

    // The block's rows with the digits of pieces (piece codes of cells inside it), each row
    // without trailing spaces and ending in '\n'.
    std::string Format(std::span<const std::int32_t> pieces) const;

private:
    TextBlock(GridOrigin origin, int rows, int columns);
    void Cover(GridOrigin grid);
    int CellIndexAt(int row, int column) const;

    GridOrigin origin_; // of the block on the field
    int rows_;
    int columns_;
    std::vector<bool> covered_; // row-major
};

// Reads the block's rows from firstRow on, one line each, and then the empty line (or the end)
// after the block.
void ReadBlockRows(
    TextLines& lines, const TextBlock& block, int firstRow, std::vector<std::int32_t>& givens);

} // namespace kazoru::storage
