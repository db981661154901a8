#include "TextPuzzle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kazoru::storage {

namespace {

constexpr GridOrigin ClassicGrids[] { { 0, 0 } };
constexpr GridOrigin SamuraiGrids[] { { 0, 0 }, { 0, 12 }, { 6, 6 }, { 12, 0 }, { 12, 12 } };
constexpr GridOrigin TwinTlbrGrids[] { { 0, 0 }, { 6, 6 } };
constexpr GridOrigin TwinTrblGrids[] { { 0, 6 }, { 6, 0 } };
constexpr GridOrigin ButterflyGrids[] { { 0, 0 }, { 0, 3 }, { 3, 0 }, { 3, 3 } };
constexpr GridOrigin SoheiGrids[] { { 0, 6 }, { 6, 0 }, { 6, 12 }, { 12, 6 } };
constexpr GridOrigin WindmillGrids[] { { 0, 3 }, { 3, 12 }, { 6, 6 }, { 9, 0 }, { 12, 9 } };
constexpr GridOrigin Gattai8Grids[] { { 0, 0 }, { 0, 12 }, { 0, 24 }, { 6, 6 }, { 6, 18 },
    { 12, 0 }, { 12, 12 }, { 12, 24 } };
constexpr GridOrigin SumoGrids[] { { 0, 0 }, { 0, 12 }, { 0, 24 }, { 6, 6 }, { 6, 18 }, { 12, 0 },
    { 12, 12 }, { 12, 24 }, { 18, 6 }, { 18, 18 }, { 24, 0 }, { 24, 12 }, { 24, 24 } };
constexpr GridOrigin ShogunGrids[] { { 0, 0 }, { 0, 12 }, { 0, 24 }, { 0, 36 }, { 6, 6 }, { 6, 18 },
    { 6, 30 }, { 12, 0 }, { 12, 12 }, { 12, 24 }, { 12, 36 } };

constexpr PuzzleShape Shapes[] {
    { "classic", 9, 9, ClassicGrids, true },
    { "samurai", 21, 21, SamuraiGrids, false },
    { "twin-tlbr", 15, 15, TwinTlbrGrids, false },
    { "twin-trbl", 15, 15, TwinTrblGrids, false },
    { "butterfly", 12, 12, ButterflyGrids, false },
    { "sohei", 21, 21, SoheiGrids, false },
    { "windmill", 21, 21, WindmillGrids, false },
    { "gattai8", 21, 33, Gattai8Grids, false },
    { "sumo", 33, 33, SumoGrids, false },
    { "shogun", 21, 45, ShogunGrids, false },
};

constexpr char EmptyCell = '.';
constexpr char OutsideCell = ' ';

// The box's first row (or column) on the field: centred, then up (left) to the raster.
constexpr int CentredOrigin(int extent)
{
    return BoxOrigin((FieldSize - extent) / 2);
}

bool GridCovers(const GridOrigin& grid, int row, int col)
{
    return row >= grid.Row && row < grid.Row + FrameSize && col >= grid.Column
        && col < grid.Column + FrameSize;
}

// The text's lines without their line ends; a final line end starts no further line, and
// empty lines at the very end are dropped.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

struct TextPosition {
    std::size_t Line;
    std::size_t Column;
};

[[noreturn]] void Fail(std::size_t lineIndex, const std::string& problem)
{
    const std::size_t line = lineIndex + 1;
    throw TextPuzzleError("line " + std::to_string(line) + ": " + problem, line);
}

// Reads the puzzles of one shape from the lines of a text.
class PuzzleReader {
public:
    PuzzleReader(const PuzzleShape& shape, std::vector<std::string_view> lines)
        : shape_(shape)
        , lines_(std::move(lines))
        , frames_(ShapeFramePositions(shape))
        , originRow_(CentredOrigin(shape.Rows))
        , originCol_(CentredOrigin(shape.Columns))
    {
    }

    std::vector<TextPuzzle> ReadAll()
    {
        std::vector<TextPuzzle> puzzles;
        for (std::size_t next = 0; next < lines_.size();) {
            puzzles.push_back({ frames_, {} });
            next = shape_.OneLinePerPuzzle ? ReadOneLine(next, puzzles.back())
                                           : ReadBlock(next, puzzles.back());
        }
        return puzzles;
    }

private:
    std::size_t ReadOneLine(std::size_t lineIndex, TextPuzzle& puzzle)
    {
        const std::string_view line = lines_[lineIndex];
        const std::size_t length = static_cast<std::size_t>(shape_.Rows * shape_.Columns);
        if (line.size() != length)
            Fail(lineIndex,
                std::to_string(line.size()) + " characters, expected " + std::to_string(length));
        for (std::size_t i = 0; i < length; ++i)
            ReadCell(line[i], { lineIndex, i }, i / shape_.Columns, i % shape_.Columns, puzzle);
        return lineIndex + 1;
    }

    // Returns the index of the next block's first line.
    std::size_t ReadBlock(std::size_t first, TextPuzzle& puzzle)
    {
        for (int row = 0; row < shape_.Rows; ++row) {
            const std::size_t lineIndex = first + row;
            if (lineIndex == lines_.size())
                Fail(lineIndex,
                    "the puzzle ends after " + std::to_string(row) + " of "
                        + std::to_string(shape_.Rows) + " lines");
            ReadRow(lineIndex, row, puzzle);
        }
        const std::size_t separator = first + shape_.Rows;
        if (separator == lines_.size())
            return separator;
        if (!lines_[separator].empty())
            Fail(separator, "expected an empty line between puzzles");
        return separator + 1;
    }

    void ReadRow(std::size_t lineIndex, int row, TextPuzzle& puzzle)
    {
        const std::string_view line = lines_[lineIndex];
        if (line.size() > static_cast<std::size_t>(shape_.Columns))
            Fail(lineIndex,
                std::to_string(line.size()) + " characters, expected at most "
                    + std::to_string(shape_.Columns));
        for (int col = 0; col < shape_.Columns; ++col) {
            const std::size_t position = col;
            const char ch = position < line.size() ? line[position] : OutsideCell;
            ReadCell(ch, { lineIndex, position }, row, col, puzzle);
        }
    }

    bool Covers(int row, int col) const
    {
        return std::any_of(shape_.Grids.begin(), shape_.Grids.end(),
            [&](const GridOrigin& grid) { return GridCovers(grid, row, col); });
    }

    // at is the character's place in the text, for the message.
    void ReadCell(char ch, TextPosition at, int row, int col, TextPuzzle& puzzle)
    {
        const bool covered = Covers(row, col);
        if (covered && ch >= '1' && ch <= '9') {
            const int cellIndex = CellIndexOf(originCol_ + col, originRow_ + row);
            puzzle.Givens.push_back(EncodePiece(ch - '0', cellIndex));
        } else if (ch != (covered ? EmptyCell : OutsideCell)) {
            Fail(at.Line,
                "column " + std::to_string(at.Column + 1) + ": '" + ch + "'"
                    + (covered ? " in a grid, expected 1-9 or '.'"
                               : " outside the grids, expected a space"));
        }
    }

    const PuzzleShape& shape_;
    const std::vector<std::string_view> lines_;
    const std::vector<std::int32_t> frames_;
    const int originRow_;
    const int originCol_;
};

} // namespace

std::span<const PuzzleShape> PuzzleShapes()
{
    return Shapes;
}

const PuzzleShape* FindShape(std::string_view name)
{
    const auto found = std::find_if(std::begin(Shapes), std::end(Shapes),
        [&](const PuzzleShape& shape) { return shape.Name == name; });
    return found == std::end(Shapes) ? nullptr : found;
}

const PuzzleShape& ShapeForFileName(std::string_view fileName)
{
    fileName = fileName.substr(0, fileName.find('.'));
    while (!fileName.empty()) {
        const std::size_t end = std::min(fileName.find('_'), fileName.size());
        if (const PuzzleShape* shape = FindShape(fileName.substr(0, end)))
            return *shape;
        fileName.remove_prefix(std::min(end + 1, fileName.size()));
    }
    return Shapes[0];
}

std::vector<std::int32_t> ShapeFramePositions(const PuzzleShape& shape)
{
    const int originRow = CentredOrigin(shape.Rows);
    const int originCol = CentredOrigin(shape.Columns);
    std::vector<std::int32_t> positions;
    for (const GridOrigin& grid : shape.Grids)
        positions.push_back(CellIndexOf(originCol + grid.Column, originRow + grid.Row));
    return positions;
}

std::vector<TextPuzzle> ParseTextPuzzles(std::string_view text, const PuzzleShape& shape)
{
    return PuzzleReader(shape, SplitLines(text)).ReadAll();
}

std::vector<TextPuzzle> ReadTextPuzzleFile(const std::string& path, const PuzzleShape& shape)
{
    std::ifstream file(path, std::ios::binary);
    const std::string text(
        (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad())
        throw TextPuzzleError(path + ": cannot be read");
    try {
        return ParseTextPuzzles(text, shape);
    } catch (const TextPuzzleError& error) {
        throw TextPuzzleError(path + ": " + error.what(), error.Line());
    }
}

std::vector<TextPuzzle> ReadTextPuzzleFile(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    return ReadTextPuzzleFile(path, ShapeForFileName(name));
}

void LoadTextPuzzle(BoardModel& model, const TextPuzzle& puzzle)
{
    model.LoadPosition(puzzle.Frames, puzzle.Givens);
}

} // namespace kazoru::storage
