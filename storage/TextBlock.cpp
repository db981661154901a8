/*
 * Maps a rectangle of text to cells of the field. A block is built from a shape or from a list of
 * frames, and Cover marks which of its cells belong to a grid; reading, matching and writing then
 * go by this mask. Rows and columns are relative to the block, and origin_ is added when a field
 * cell is needed or subtracted when one comes in. Reading appends to the caller's list of givens
 * as it goes, so entries from before an error remain in it.
 */
#include "TextBlock.h"

#include "TextPuzzleError.h"

#include <BoardTypes.h>
#include <algorithm>

namespace kazoru::storage {

namespace {

constexpr char EmptyCell = '.';
constexpr char OutsideCell = ' ';

GridOrigin FrameOrigin(std::int32_t frame)
{
    return { RowOf(frame), ColumnOf(frame) };
}

} // namespace

TextBlock::TextBlock(GridOrigin origin, int rows, int columns)
    : origin_(origin)
    , rows_(rows)
    , columns_(columns)
    , covered_(static_cast<std::size_t>(rows * columns))
{
}

TextBlock TextBlock::OfShape(const PuzzleShape& shape)
{
    TextBlock block(FieldOrigin(shape), shape.Rows, shape.Columns);
    for (const GridOrigin& grid : shape.Grids)
        block.Cover(grid);
    return block;
}

TextBlock TextBlock::OfFrames(std::span<const std::int32_t> frames)
{
    // Without frames the start values below would never be narrowed, and the size would come out
    // negative.
    if (frames.empty())
        return TextBlock({ 0, 0 }, 0, 0);
    // Starts with the corners the wrong way round, so that the first frame replaces both.
    GridOrigin first { FieldSize, FieldSize };
    GridOrigin last { 0, 0 };
    for (const std::int32_t frame : frames) {
        const GridOrigin at = FrameOrigin(frame);
        first = { std::min(first.Row, at.Row), std::min(first.Column, at.Column) };
        last = { std::max(last.Row, at.Row), std::max(last.Column, at.Column) };
    }
    // first and last are top-left cells, so the last grid's own size is added: frames at rows 6
    // and 12 give 12 - 6 + 9 = 15 rows.
    TextBlock block(
        first, last.Row - first.Row + FrameSize, last.Column - first.Column + FrameSize);
    for (const std::int32_t frame : frames) {
        const GridOrigin at = FrameOrigin(frame);
        block.Cover({ at.Row - first.Row, at.Column - first.Column });
    }
    return block;
}

void TextBlock::Cover(GridOrigin grid)
{
    // The grid must lie inside the block, as nothing here checks it. Cells where grids overlap are
    // simply set again.
    for (int row = grid.Row; row < grid.Row + FrameSize; ++row)
        std::fill_n(covered_.begin() + row * columns_ + grid.Column, FrameSize, true);
}

bool TextBlock::Covers(int row, int column) const
{
    // The mask is stored row by row. Both arguments must be in range: a column of -1 would land in
    // the row above.
    return covered_[static_cast<std::size_t>(row * columns_ + column)];
}

int TextBlock::CellIndexAt(int row, int column) const
{
    return CellIndexOf(origin_.Column + column, origin_.Row + row);
}

void TextBlock::ReadCell(char ch, std::size_t lineIndex, std::size_t columnIndex, int row,
    int column, std::vector<std::int32_t>& givens) const
{
    const bool covered = Covers(row, column);
    if (covered && ch >= '1' && ch <= '9')
        givens.push_back(EncodePiece(ch - '0', CellIndexAt(row, column)));
    else if (ch != (covered ? EmptyCell : OutsideCell))
        FailAtColumn(lineIndex, columnIndex,
            std::string("'") + ch + "'"
                + (covered ? " in a grid, expected 1-9 or '.'"
                           : " outside the grids, expected a space"));
}

void TextBlock::ReadRow(
    std::string_view line, std::size_t lineIndex, int row, std::vector<std::int32_t>& givens) const
{
    if (line.size() > static_cast<std::size_t>(columns_))
        FailAtLine(lineIndex,
            std::to_string(line.size()) + " characters, expected at most "
                + std::to_string(columns_));
    for (int column = 0; column < columns_; ++column) {
        const std::size_t position = column;
        // A short line is filled up with spaces. Trailing cells outside the grids may therefore be
        // left out, but a missing grid cell reads as a space and fails in ReadCell.
        const char ch = position < line.size() ? line[position] : OutsideCell;
        ReadCell(ch, lineIndex, position, row, column, givens);
    }
}

bool TextBlock::CoversExactly(std::span<const NumberedLine> lines) const
{
    if (lines.size() != static_cast<std::size_t>(rows_))
        return false;
    for (int row = 0; row < rows_; ++row) {
        const std::string& line = lines[row].Text;
        if (line.size() > static_cast<std::size_t>(columns_))
            return false;
        for (int column = 0; column < columns_; ++column) {
            const std::size_t position = column;
            // Any character except a space counts as marked, digit or not; what it holds is left
            // to ReadRow. A line longer than the block does not match even if the rest is spaces.
            const bool marked = position < line.size() && line[position] != OutsideCell;
            if (marked != Covers(row, column))
                return false;
        }
    }
    return true;
}

std::string TextBlock::Format(std::span<const std::int32_t> pieces) const
{
    std::vector<std::string> rows(static_cast<std::size_t>(rows_), std::string(columns_, ' '));
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (Covers(row, column))
                rows[row][column] = EmptyCell;
        }
    }
    for (const std::int32_t code : pieces) {
        const int row = RowOf(PieceCell(code)) - origin_.Row;
        const int column = ColumnOf(PieceCell(code)) - origin_.Column;
        // The range tests must come first, because Covers does no checking. Pieces outside the
        // grids are left out, and of two on one cell the later one shows.
        if (row >= 0 && row < rows_ && column >= 0 && column < columns_ && Covers(row, column))
            rows[row][column] = static_cast<char>('0' + PieceDigit(code));
    }
    std::string text;
    for (std::string& row : rows) {
        // For a row of spaces find_last_not_of gives npos, and npos + 1 wraps to 0, so the row is
        // emptied. Grid cells hold '.' or a digit and are never trimmed; ReadRow fills the dropped
        // spaces in again.
        row.erase(row.find_last_not_of(OutsideCell) + 1);
        text += row + '\n';
    }
    return text;
}

void ReadBlockRows(
    TextLines& lines, const TextBlock& block, int firstRow, std::vector<std::int32_t>& givens)
{
    // Starting at firstRow lets a caller that has already consumed the first rows read the rest.
    for (int row = firstRow; row < block.Rows(); ++row) {
        const std::optional<std::string> line = lines.Next();
        if (!line)
            FailAtLine(lines.Index(),
                "the puzzle ends after " + std::to_string(row) + " of "
                    + std::to_string(block.Rows()) + " lines");
        block.ReadRow(*line, lines.Index(), row, givens);
    }
    // Takes the separating line off the stream, so the next read starts at the following puzzle.
    // The end of the text serves as well as an empty line.
    const std::optional<std::string> separator = lines.Next();
    if (separator && !separator->empty())
        FailAtLine(lines.Index(), "expected an empty line between puzzles");
}

} // namespace kazoru::storage
