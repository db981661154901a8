#pragma once

// The integer conversion of the puzzle file's lines.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kazoru::storage {

// Leading blanks, then either an optional sign and decimal digits, or a hexadecimal number
// after "$", "x" or "0x" (either case of x and of the digits) without a sign; the value must fit
// a signed 32-bit integer. Anything else fails, the empty text and trailing blanks included.
std::optional<std::int32_t> ParseInteger(std::string_view text);

} // namespace kazoru::storage
