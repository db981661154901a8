#include "IntegerText.h"

#include <algorithm>
#include <charconv>

namespace kazoru::storage {

namespace {

constexpr char Blank = ' ';
constexpr int DecimalBase = 10;
constexpr int HexadecimalBase = 16;
// "0x" before "x" and before the decimal reading, which would stop at the x.
constexpr std::string_view HexadecimalPrefixes[] = { "0x", "0X", "$", "x", "X" };

// The whole text as one number of the base; from_chars takes an optional '-' of its own.
std::optional<std::int32_t> ConvertWhole(std::string_view text, int base)
{
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc {} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ConvertUnsigned(std::string_view digits, int base)
{
    if (digits.starts_with('-'))
        return std::nullopt;
    return ConvertWhole(digits, base);
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(Blank), text.size()));
    for (const std::string_view prefix : HexadecimalPrefixes) {
        if (text.starts_with(prefix))
            return ConvertUnsigned(text.substr(prefix.size()), HexadecimalBase);
    }
    if (text.starts_with('+'))
        return ConvertUnsigned(text.substr(1), DecimalBase);
    return ConvertWhole(text, DecimalBase);
}

} // namespace kazoru::storage
