/*
 * Converts between the two puzzle lists and the text of the puzzle file. Writing puts both lists
 * under their titles through a LineList; reading walks the lines once, first the frames up to the
 * piece title, then the pieces to the end. Each entry passes AppendEntry, which applies the limits
 * of its Section, so a list that comes back fits the board model. The first bad line ends the
 * reading with an exception, and no partial lists get out.
 */
#include "PuzzleFormat.h"

#include "IntegerText.h"
#include "LineList.h"

#include <cstddef>

namespace kazoru::storage {

namespace {

constexpr std::string_view Header = "[Kazorix data]";
constexpr std::string_view FrameSectionTitle = "[Waku data]";
constexpr std::string_view PieceSectionTitle = "[Piece data]";
constexpr int FirstFrameLine = 2; // line 1, the frame section's title, is skipped unread

// What one section of the file admits, and how a line outside it is reported.
struct Section {
    bool (*IsValid)(std::int32_t);
    std::size_t Capacity;
    std::string_view InvalidEntry;
    std::string_view TooManyEntries;
};

constexpr Section FrameSection { IsValidFramePos, MaxFrameEntries, texts::FrameOutsideField,
    texts::TooManyFrames };
constexpr Section PieceSection { IsValidPieceCode, MaxPieceEntries, texts::PieceOutsideField,
    texts::TooManyPieces };

void AppendEntry(std::vector<std::int32_t>& entries, std::string_view line, const Section& section)
{
    // The order of the checks decides the message: not a number, then outside the field, then too
    // many. Capacity is tested before the append, so a full list is accepted and the entry after
    // it is reported.
    const std::optional<std::int32_t> value = ParseInteger(line);
    if (!value)
        throw PuzzleFileError(texts::NotAnInteger, line);
    if (!section.IsValid(*value))
        throw PuzzleFileError(section.InvalidEntry, line);
    if (entries.size() == section.Capacity)
        throw PuzzleFileError(section.TooManyEntries, line);
    entries.push_back(*value);
}

void AddNumbers(LineList& lines, const std::vector<std::int32_t>& numbers)
{
    for (const std::int32_t number : numbers)
        lines.Add(std::to_string(number));
}

} // namespace

std::string FormatPuzzleFile(const PuzzleLists& lists)
{
    LineList lines;
    lines.Add(std::string(Header));
    lines.Add(std::string(FrameSectionTitle));
    AddNumbers(lines, lists.Frames);
    lines.Add(std::string(PieceSectionTitle));
    AddNumbers(lines, lists.Pieces);
    return lines.Text();
}

bool HasPuzzleFileHeader(std::string_view bytes)
{
    // Either CR or LF ends the header. With neither, find_first_of gives npos and substr compares
    // the whole text.
    return bytes.substr(0, bytes.find_first_of("\r\n")) == Header;
}

std::optional<PuzzleLists> ParsePuzzleFile(std::string_view bytes)
{
    if (!HasPuzzleFileHeader(bytes))
        return std::nullopt;
    const LineList lines = LineList::Load(bytes);
    PuzzleLists lists;
    int line = FirstFrameLine;
    // Past the end every line reads as empty, which is no integer: the loop ends.
    for (; lines[line] != PieceSectionTitle; ++line)
        AppendEntry(lists.Frames, lines[line], FrameSection);
    for (++line; line < lines.Count(); ++line)
        AppendEntry(lists.Pieces, lines[line], PieceSection);
    return lists;
}

} // namespace kazoru::storage
