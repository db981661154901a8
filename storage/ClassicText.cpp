#include "ClassicText.h"

#include "TextBlock.h"

#include <BoardTypes.h>
#include <algorithm>

namespace kazoru::storage {

namespace {

constexpr std::size_t ClassicLineLength = FrameSize * FrameSize;
constexpr std::string_view Blanks = " \t";
constexpr std::string_view BandRules = "-+=";
constexpr char BoxSeparator = '|';
constexpr std::string_view LineEmptyCells = "0-";
constexpr std::string_view GridEmptyCells = "0";
constexpr char EmptyCell = '.';

const PuzzleShape& ClassicShape()
{
    return PuzzleShapes().front();
}

std::string_view WithoutTrailingBlanks(std::string_view line)
{
    return line.substr(0, line.find_last_not_of(Blanks) + 1);
}

bool IsOneOf(char ch, std::string_view set)
{
    return set.find(ch) != std::string_view::npos;
}

bool IsBlank(char ch)
{
    return IsOneOf(ch, Blanks);
}

bool IsRule(char ch)
{
    return IsOneOf(ch, BandRules);
}

// Character by character, so that a long line that is none stops at its first cell.
bool IsBandSeparator(std::string_view line)
{
    return std::ranges::all_of(line, [](char ch) {
        return IsRule(ch) || ch == BoxSeparator || IsBlank(ch);
    }) && std::ranges::any_of(line, IsRule);
}

// The cell characters of a grid row with their columns in the line.
struct RowCell {
    char Character;
    std::size_t Column;
};

std::vector<RowCell> CellsOfRow(std::string_view line)
{
    std::vector<RowCell> cells;
    for (std::size_t column = 0; column < line.size(); ++column) {
        const char ch = line[column];
        if (ch != BoxSeparator && !IsBlank(ch))
            cells.push_back({ ch, column });
    }
    return cells;
}

char AsBlockCell(char ch, std::string_view emptyCells)
{
    return IsOneOf(ch, emptyCells) ? EmptyCell : ch;
}

} // namespace

bool IsClassicLine(std::string_view line)
{
    return WithoutTrailingBlanks(line).size() == ClassicLineLength;
}

TextPuzzle ReadClassicLine(std::string_view line, std::size_t lineIndex)
{
    const TextBlock block = TextBlock::OfShape(ClassicShape());
    TextPuzzle puzzle { ShapeFramePositions(ClassicShape()), {} };
    for (std::size_t i = 0; i < ClassicLineLength; ++i) {
        const int cell = static_cast<int>(i);
        block.ReadCell(AsBlockCell(line[i], LineEmptyCells), lineIndex, i, cell / FrameSize,
            cell % FrameSize, puzzle.Givens);
    }
    return puzzle;
}

bool IsClassicGrid(std::span<const NumberedLine> lines)
{
    return lines.size() == static_cast<std::size_t>(FrameSize)
        || std::ranges::any_of(lines, [](const NumberedLine& line) {
               return IsBandSeparator(line.Text)
                   || line.Text.find(BoxSeparator) != std::string::npos;
           });
}

TextPuzzle ReadClassicGrid(std::span<const NumberedLine> lines)
{
    const TextBlock block = TextBlock::OfShape(ClassicShape());
    TextPuzzle puzzle { ShapeFramePositions(ClassicShape()), {} };
    int row = 0;
    for (const NumberedLine& line : lines) {
        if (IsBandSeparator(line.Text))
            continue;
        if (row == FrameSize)
            FailAtLine(line.Index, "a tenth row, a classic grid has 9");
        const std::vector<RowCell> cells = CellsOfRow(line.Text);
        if (cells.size() != static_cast<std::size_t>(FrameSize))
            FailAtLine(line.Index, std::to_string(cells.size()) + " cells, expected 9");
        for (int column = 0; column < FrameSize; ++column) {
            const RowCell& cell = cells[column];
            block.ReadCell(AsBlockCell(cell.Character, GridEmptyCells), line.Index, cell.Column,
                row, column, puzzle.Givens);
        }
        ++row;
    }
    if (row < FrameSize)
        FailAtLine(
            lines.back().Index + 1, "the grid ends after " + std::to_string(row) + " of 9 rows");
    return puzzle;
}

} // namespace kazoru::storage
