#include "LayoutText.h"

#include "TextBlock.h"

#include <BoardTypes.h>
#include <charconv>

namespace kazoru::storage {

namespace {

constexpr std::string_view FramesWord = "frames";
constexpr char EntrySeparator = ' ';
constexpr char CoordinateSeparator = ',';
constexpr int FirstCoordinate = 1; // the text counts rows and columns from 1
constexpr int LastCoordinate = LastFrameOrigin + FirstCoordinate;

// A 1-based coordinate of a frame's top-left cell; nullopt when text is none.
std::optional<int> Coordinate(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::int32_t ReadFrame(std::string_view entry, std::size_t lineIndex, std::size_t column)
{
    const std::size_t comma = entry.find(CoordinateSeparator);
    const std::optional<int> row = Coordinate(entry.substr(0, comma));
    const std::optional<int> col
        = comma == std::string_view::npos ? std::nullopt : Coordinate(entry.substr(comma + 1));
    if (!row || !col)
        FailAtColumn(lineIndex, column, "'" + std::string(entry) + "', expected ROW,COLUMN");
    if (*row < FirstCoordinate || *row > LastCoordinate || *col < FirstCoordinate
        || *col > LastCoordinate)
        FailAtColumn(lineIndex, column,
            "frame " + std::string(entry) + " does not lie inside the field (rows and columns "
                + std::to_string(FirstCoordinate) + "-" + std::to_string(LastCoordinate) + ")");
    return CellIndexOf(*col - FirstCoordinate, *row - FirstCoordinate);
}

std::string FramesLine(std::span<const std::int32_t> frames)
{
    std::string line(FramesWord);
    for (const std::int32_t frame : frames) {
        line += EntrySeparator + std::to_string(RowOf(frame) + FirstCoordinate)
            + CoordinateSeparator + std::to_string(ColumnOf(frame) + FirstCoordinate);
    }
    return line + '\n';
}

} // namespace

bool IsFramesLine(std::string_view line)
{
    return line.starts_with(FramesWord)
        && (line.size() == FramesWord.size() || line[FramesWord.size()] == EntrySeparator);
}

std::vector<std::int32_t> ReadFramesLine(std::string_view line, std::size_t lineIndex)
{
    std::vector<std::int32_t> frames;
    std::size_t at = FramesWord.size();
    while ((at = line.find_first_not_of(EntrySeparator, at)) != std::string_view::npos) {
        const std::size_t end = std::min(line.find(EntrySeparator, at), line.size());
        if (frames.size() == static_cast<std::size_t>(MaxFrameEntries))
            FailAtColumn(lineIndex, at, "more than " + std::to_string(MaxFrameEntries) + " frames");
        frames.push_back(ReadFrame(line.substr(at, end - at), lineIndex, at));
        at = end;
    }
    return frames;
}

std::string FormatPuzzleText(const TextPuzzle& puzzle)
{
    const std::string framesLine
        = ShapeLaidOutAs(puzzle.Frames) != nullptr ? std::string() : FramesLine(puzzle.Frames);
    return framesLine + TextBlock::OfFrames(puzzle.Frames).Format(puzzle.Givens);
}

} // namespace kazoru::storage
