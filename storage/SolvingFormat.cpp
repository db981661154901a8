/*
 * Writes the solving state as lines of key and fields, and reads it back strictly. FormatSolving
 * puts a fingerprint of the puzzle's lists at the top; ParseSolving fills a fresh state line by
 * line through ReadLine, then compares the fingerprint and checks the givens against the board. A
 * line that is refused or a check that fails drops the whole state, so callers get a complete one
 * or none. The position passed in must already hold the pieces of the same lists.
 */
#include "SolvingFormat.h"

#include <charconv>
#include <cstdint>
#include <sstream>

namespace kazoru::storage {

namespace {

constexpr std::string_view Header = "kazoru-solving 1";
constexpr std::string_view PositionKey = "position";
constexpr std::string_view GivenKey = "given";
constexpr std::string_view NoteKey = "note";
constexpr std::string_view StruckKey = "struck";

// FNV-1a over both lists, each value as four bytes, with the list lengths between them.
std::uint64_t Fingerprint(const PuzzleLists& lists)
{
    constexpr std::uint64_t Offset = 14695981039346656037ull;
    constexpr std::uint64_t Prime = 1099511628211ull;
    constexpr int BytesPerValue = 4;
    constexpr int BitsPerByte = 8;
    std::uint64_t hash = Offset;
    const auto add = [&](std::uint32_t value) {
        for (int byte = 0; byte < BytesPerValue; ++byte) {
            // Takes the low byte first by shifting, so the result does not depend on the machine's
            // byte order. Companions already saved stop matching if this calculation changes.
            hash ^= (value >> (byte * BitsPerByte)) & 0xFFu;
            hash *= Prime;
        }
    };
    for (const auto* list : { &lists.Frames, &lists.Pieces }) {
        // The length keeps the border between the lists in the hash: frames {5} and pieces {7}
        // feed 1, 5, 1, 7, while frames {5, 7} without pieces feed 2, 5, 7, 0.
        add(static_cast<std::uint32_t>(list->size()));
        for (std::int32_t value : *list)
            add(static_cast<std::uint32_t>(value));
    }
    return hash;
}

std::string DigitsOf(DigitBits bits)
{
    std::string digits;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if ((bits & DigitBitOf(digit)) != 0)
            digits += static_cast<char>('0' + digit);
    }
    return digits;
}

std::optional<DigitBits> BitsOf(std::string_view digits)
{
    // An empty text gives 0 and not nullopt, so ReadLine tests for the missing field itself. A
    // repeated digit changes nothing.
    DigitBits bits = 0;
    for (char c : digits) {
        if (c < '1' || c > '9')
            return std::nullopt;
        bits |= DigitBitOf(c - '0');
    }
    return bits;
}

std::optional<int> CellOf(std::string_view text)
{
    int cell = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cell);
    // The number must use up the whole field: "12x" stops early and is refused, as are an empty
    // field, an overflow and an index off the field.
    if (error != std::errc() || end != text.data() + text.size() || cell < 0 || cell >= CellCount)
        return std::nullopt;
    return cell;
}

// One line after the header into state; false when it is not one of the format's lines.
bool ReadLine(std::istringstream& line, SolvingState& state, std::uint64_t& fingerprint)
{
    std::string key, first, second;
    // Fields that the line lacks stay empty, and the tests below rely on this.
    line >> key >> first >> second;
    // Comes before CellOf because this field is a hexadecimal hash and not a cell.
    if (key == PositionKey) {
        const auto [end, error]
            = std::from_chars(first.data(), first.data() + first.size(), fingerprint, 16);
        return error == std::errc() && end == first.data() + first.size() && second.empty();
    }
    const std::optional<int> cell = CellOf(first);
    if (!cell)
        return false;
    if (key == GivenKey) {
        // May be set on a line that is then refused; the caller throws the state away in that
        // case.
        state.Givens[*cell] = true;
        return second.empty();
    }
    const std::optional<DigitBits> bits = BitsOf(second);
    if (!bits || second.empty())
        return false;
    // Assigns and does not merge: of two lines with the same key and cell, the later one counts.
    if (key == NoteKey)
        state.Notes[*cell] = *bits;
    else if (key == StruckKey)
        state.Struck[*cell] = *bits;
    else
        return false;
    return true;
}

bool GivensFilled(const SolvingState& state, const BoardModel& position)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const int value = position.Board[cell].Value;
        if (state.Givens[cell] && (value < 1 || value > DigitCount))
            return false;
    }
    return true;
}

} // namespace

std::string FormatSolving(const SolvingState& state, const PuzzleLists& lists)
{
    std::ostringstream text;
    // std::hex stays in force on the stream, so std::dec must follow or the cell numbers below
    // would come out in hexadecimal.
    text << Header << '\n'
         << PositionKey << ' ' << std::hex << Fingerprint(lists) << std::dec << '\n';
    for (int cell = 0; cell < CellCount; ++cell) {
        if (state.Givens[cell])
            text << GivenKey << ' ' << cell << '\n';
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        // A cell without marks gets no line. One with an empty digit field would make ReadLine
        // refuse the companion.
        if (state.Notes[cell] != 0)
            text << NoteKey << ' ' << cell << ' ' << DigitsOf(state.Notes[cell]) << '\n';
        if (state.Struck[cell] != 0)
            text << StruckKey << ' ' << cell << ' ' << DigitsOf(state.Struck[cell]) << '\n';
    }
    return text.str();
}

std::optional<SolvingState> ParseSolving(
    std::string_view text, const PuzzleLists& lists, const BoardModel& position)
{
    std::istringstream lines { std::string(text) };
    std::string line;
    // getline removes the LF alone, so a header that ends in CR LF does not compare equal.
    if (!std::getline(lines, line) || line != Header)
        return std::nullopt;
    SolvingState state;
    state.Active = true;
    std::uint64_t fingerprint = 0;
    bool fingerprintRead = false;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        if (!ReadLine(fields, state, fingerprint))
            return std::nullopt;
        // A separate flag is needed because 0, the starting value, could also be a real
        // fingerprint.
        fingerprintRead = fingerprintRead || line.starts_with(PositionKey);
    }
    if (!fingerprintRead || fingerprint != Fingerprint(lists) || !GivensFilled(state, position))
        return std::nullopt;
    return state;
}

} // namespace kazoru::storage
