#pragma once

// The one error type of puzzle text, in every form the readers take. No Qt.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kazoru::storage {

// Malformed puzzle text; the message names the line and, where one character is at fault, its
// column (and the file, when read from one). Line and Column are 1-based, 0 when unknown: Line
// 0 when the text could not be read at all.
class TextPuzzleError : public std::runtime_error {
public:
    explicit TextPuzzleError(
        const std::string& message, std::size_t line = 0, std::size_t column = 0)
        : std::runtime_error(message)
        , line_(line)
        , column_(column)
    {
    }

    std::size_t Line() const { return line_; }
    std::size_t Column() const { return column_; }

private:
    std::size_t line_;
    std::size_t column_;
};

// "line N: problem", for the line of 0-based index lineIndex.
[[noreturn]] void FailAtLine(std::size_t lineIndex, std::string_view problem);
// "line N: column C: problem", for the character of 0-based index columnIndex on that line.
[[noreturn]] void FailAtColumn(
    std::size_t lineIndex, std::size_t columnIndex, std::string_view problem);

} // namespace kazoru::storage
