#pragma once

// The number of set bits of a word in a dozen plain instructions: std::popcount becomes a library
// call where the target may lack the popcnt instruction, as the baseline x86-64 does.

#include <cstdint>

namespace kazoru {

// Per byte, the number of its set bits (0..8).
constexpr std::uint64_t CountBitsPerByte(std::uint64_t word)
{
    word -= (word >> 1) & 0x5555555555555555;
    word = (word & 0x3333333333333333) + ((word >> 2) & 0x3333333333333333);
    return (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0F;
}

// The sum of the bytes of a word whose bytes add up to less than 256.
constexpr int SumOfBytes(std::uint64_t word)
{
    return static_cast<int>((word * 0x0101010101010101) >> 56);
}

constexpr int CountBits(std::uint64_t word)
{
    return SumOfBytes(CountBitsPerByte(word));
}

static_assert(CountBits(0) == 0 && CountBits(~std::uint64_t(0)) == 64 && CountBits(0x8421) == 4);

} // namespace kazoru
