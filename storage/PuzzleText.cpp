/*
 * Splits a text into puzzles and sends each to the reader of its form. Next() looks at the first
 * content line: a frames line or a classic line settles the form at once, otherwise the block up
 * to the next empty line is collected and tried as a classic grid, then against the known shapes.
 * The members of PuzzleTextReader share lines_, which moves only forward, so each must take
 * exactly the lines of its puzzle. Errors carry the line index kept with the text, which is why
 * skipped comments do not shift the numbers.
 */
#include "PuzzleText.h"

#include "ClassicText.h"
#include "LayoutText.h"
#include "TextBlock.h"

#include <algorithm>
#include <sstream>

namespace kazoru::storage {

namespace {

constexpr char CommentMark = '#';

bool IsComment(std::string_view line)
{
    return line.starts_with(CommentMark);
}

// The rows of the tallest known shape: no block is longer.
int TallestShapeRows()
{
    return std::ranges::max(PuzzleShapes(), {}, &PuzzleShape::Rows).Rows;
}

std::string ShapeNameList(const std::vector<const PuzzleShape*>& shapes)
{
    std::string names;
    for (const PuzzleShape* shape : shapes)
        names.append(names.empty() ? "" : ", ").append(shape->Name);
    return names;
}

// The puzzle of a block of one known shape; ShapeMatchError when no shape or several match.
TextPuzzle ReadShapeBlock(std::span<const NumberedLine> lines)
{
    // Collects the matches instead of stopping at the first, so that an ambiguous block is
    // reported with its candidates rather than read as whichever shape comes first.
    std::vector<const PuzzleShape*> matches;
    for (const PuzzleShape& shape : PuzzleShapes()) {
        if (TextBlock::OfShape(shape).CoversExactly(lines))
            matches.push_back(&shape);
    }
    // Index counts from 0, messages from 1. The block must not be empty; BlockFrom puts at least
    // its first line in.
    const std::size_t line = lines.front().Index + 1;
    if (matches.empty())
        throw ShapeMatchError("line " + std::to_string(line)
                + ": the block is no known shape; a frames line must give its frames",
            line, {});
    if (matches.size() > 1)
        throw ShapeMatchError("line " + std::to_string(line) + ": the block fits several shapes ("
                + ShapeNameList(matches) + "); a frames line must give its frames",
            line, matches);
    const TextBlock block = TextBlock::OfShape(*matches.front());
    TextPuzzle puzzle { ShapeFramePositions(*matches.front()), {} };
    // The match has fixed the number of lines, so lines[row] exists for each row. It looked only
    // at which cells are non-space, so a wrong character such as 'x' in a grid is first found
    // here.
    for (int row = 0; row < block.Rows(); ++row)
        block.ReadRow(lines[row].Text, lines[row].Index, row, puzzle.Givens);
    return puzzle;
}

} // namespace

std::optional<TextPuzzle> PuzzleTextReader::Next()
{
    std::optional<NumberedLine> first = NextContentLine();
    if (!first)
        return std::nullopt;
    if (IsFramesLine(first->Text))
        return ReadLayout(*first);
    // This has to come before BlockFrom: classic lines may follow each other without an empty
    // line, and BlockFrom would gather them into one block.
    if (IsClassicLine(first->Text))
        return ReadClassicLine(first->Text, first->Index);
    const std::vector<NumberedLine> block = BlockFrom(std::move(*first));
    if (IsClassicGrid(block))
        return ReadClassicGrid(block);
    return ReadShapeBlock(block);
}

// The next line that is neither empty nor a comment.
std::optional<NumberedLine> PuzzleTextReader::NextContentLine()
{
    std::optional<std::string> line;
    while ((line = lines_.Next()) && (line->empty() || IsComment(*line))) { }
    if (!line)
        return std::nullopt;
    return NumberedLine { std::move(*line), lines_.Index() };
}

// The lines of a block without a frames line, up to the empty line (or the end) after it.
std::vector<NumberedLine> PuzzleTextReader::BlockFrom(NumberedLine first)
{
    std::vector<NumberedLine> block { std::move(first) };
    std::optional<std::string> line;
    while ((line = lines_.Next()) && !line->empty()) {
        if (IsComment(*line))
            continue;
        if (block.size() == static_cast<std::size_t>(TallestShapeRows()))
            FailAtLine(lines_.Index(), "more lines than any known shape has");
        block.push_back({ std::move(*line), lines_.Index() });
    }
    return block;
}

TextPuzzle PuzzleTextReader::ReadLayout(const NumberedLine& framesLine)
{
    TextPuzzle puzzle { ReadFramesLine(framesLine.Text, framesLine.Index), {} };
    // The frames give the number of rows beforehand, so an empty line inside the block is a row
    // without covered cells and not the end of the puzzle.
    ReadBlockRows(lines_, TextBlock::OfFrames(puzzle.Frames), 0, puzzle.Givens);
    return puzzle;
}

std::vector<TextPuzzle> ReadPuzzleText(std::istream& text)
{
    PuzzleTextReader reader(text);
    std::vector<TextPuzzle> puzzles;
    while (std::optional<TextPuzzle> puzzle = reader.Next())
        puzzles.push_back(std::move(*puzzle));
    return puzzles;
}

std::vector<TextPuzzle> ReadPuzzleText(std::string_view text)
{
    std::istringstream stream { std::string(text) };
    return ReadPuzzleText(stream);
}

} // namespace kazoru::storage
