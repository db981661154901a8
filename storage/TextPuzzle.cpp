#include "TextPuzzle.h"

#include "TextBlock.h"
#include "TextLines.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kazoru::storage {

// Reads the puzzles of one shape from the lines of a text.
class TextPuzzleReader::Reader {
public:
    Reader(std::istream& text, const PuzzleShape& shape)
        : shape_(shape)
        , lines_(text)
        , frames_(ShapeFramePositions(shape))
        , block_(TextBlock::OfShape(shape))
    {
    }

    std::optional<TextPuzzle> Next()
    {
        std::optional<std::string> line = lines_.Next();
        if (!line)
            return std::nullopt;
        TextPuzzle puzzle { frames_, {} };
        if (shape_.OneLinePerPuzzle) {
            ReadOneLine(*line, puzzle);
        } else {
            block_.ReadRow(*line, lines_.Index(), 0, puzzle.Givens);
            ReadBlockRows(lines_, block_, 1, puzzle.Givens);
        }
        return puzzle;
    }

private:
    void ReadOneLine(std::string_view line, TextPuzzle& puzzle)
    {
        const std::size_t lineIndex = lines_.Index();
        const std::size_t length = static_cast<std::size_t>(shape_.Rows * shape_.Columns);
        if (line.size() != length)
            FailAtLine(lineIndex,
                std::to_string(line.size()) + " characters, expected " + std::to_string(length));
        for (std::size_t i = 0; i < length; ++i)
            block_.ReadCell(line[i], lineIndex, i, static_cast<int>(i) / shape_.Columns,
                static_cast<int>(i) % shape_.Columns, puzzle.Givens);
    }

    const PuzzleShape& shape_;
    TextLines lines_;
    const std::vector<std::int32_t> frames_;
    const TextBlock block_;
};

TextPuzzleReader::TextPuzzleReader(std::istream& text, const PuzzleShape& shape)
    : reader_(std::make_unique<Reader>(text, shape))
{
}

TextPuzzleReader::~TextPuzzleReader() = default;

std::optional<TextPuzzle> TextPuzzleReader::Next()
{
    return reader_->Next();
}

std::vector<TextPuzzle> ParseTextPuzzles(std::string_view text, const PuzzleShape& shape)
{
    std::istringstream stream { std::string(text) };
    TextPuzzleReader reader(stream, shape);
    std::vector<TextPuzzle> puzzles;
    while (std::optional<TextPuzzle> puzzle = reader.Next())
        puzzles.push_back(std::move(*puzzle));
    return puzzles;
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
        throw TextPuzzleError(path + ": " + error.what(), error.Line(), error.Column());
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

TextPuzzle TextPuzzleOf(const BoardModel& model)
{
    const std::span<const std::int32_t> frames = model.FrameList();
    TextPuzzle puzzle { { frames.begin(), frames.end() }, {} };
    for (int cell = 0; cell < CellCount; ++cell) {
        const int value = model.Board[cell].Value;
        if (value != 0 && value != OutsideValue)
            puzzle.Givens.push_back(EncodePiece(value, cell));
    }
    return puzzle;
}

} // namespace kazoru::storage
