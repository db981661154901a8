#include "TextLines.h"

#include "TextPuzzleError.h"

#include <utility>

namespace kazoru::storage {

void FailAtLine(std::size_t lineIndex, std::string_view problem)
{
    const std::size_t line = lineIndex + 1;
    throw TextPuzzleError("line " + std::to_string(line) + ": " + std::string(problem), line);
}

void FailAtColumn(std::size_t lineIndex, std::size_t columnIndex, std::string_view problem)
{
    const std::size_t line = lineIndex + 1;
    const std::size_t column = columnIndex + 1;
    throw TextPuzzleError("line " + std::to_string(line) + ": column " + std::to_string(column)
            + ": " + std::string(problem),
        line, column);
}

std::optional<std::string> TextLines::Next()
{
    ++count_;
    if (emptyLinesAhead_ > 0) {
        --emptyLinesAhead_;
        return std::string();
    }
    if (lineAhead_)
        return std::exchange(lineAhead_, std::nullopt);
    std::optional<std::string> line = ReadLine();
    if (line && line->empty())
        return EmptyLineBeforeText();
    return line;
}

// After an empty line: an empty line again, unless only empty lines follow.
std::optional<std::string> TextLines::EmptyLineBeforeText()
{
    std::size_t emptyLines = 1;
    std::optional<std::string> line;
    while ((line = ReadLine()) && line->empty())
        ++emptyLines;
    if (!line)
        return std::nullopt;
    lineAhead_ = std::move(line);
    emptyLinesAhead_ = emptyLines - 1;
    return std::string();
}

std::optional<std::string> TextLines::ReadLine()
{
    std::string line;
    if (!std::getline(text_, line)) {
        if (text_.bad())
            throw TextPuzzleError("cannot be read");
        return std::nullopt;
    }
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

} // namespace kazoru::storage
