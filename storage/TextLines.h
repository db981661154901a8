#pragma once

// The lines of a puzzle text, one at a time, for every text reader. No Qt.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace kazoru::storage {

// A line and its 0-based index in the text.
struct NumberedLine {
    std::string Text;
    std::size_t Index;
};

// The lines without their line ends (nor a CR before one); a final line end starts no further
// line, and empty lines at the very end are no lines. Holds at most one line of the text ahead,
// and never seeks: pipes read as files do.
class TextLines {
public:
    explicit TextLines(std::istream& text)
        : text_(text)
    {
    }

    // The next line, or nullopt at the end. Throws TextPuzzleError when the text cannot be read.
    std::optional<std::string> Next();

    // The index of the line that Next returned last (or would have returned, at the end).
    std::size_t Index() const { return count_ - 1; }

private:
    std::optional<std::string> EmptyLineBeforeText();
    std::optional<std::string> ReadLine();

    std::istream& text_;
    std::size_t count_ = 0;
    std::size_t emptyLinesAhead_ = 0;
    std::optional<std::string> lineAhead_;
};

} // namespace kazoru::storage
