#pragma once

// The number of set bits of a word in a dozen plain instructions: std::popcount becomes a library
// call where the target may lack the popcnt instruction, as the baseline x86-64 does.

#include <cstdint>

namespace kazoru {

constexpr int CountBits(std::uint64_t word)
{
    word -= (word >> 1) & 0x5555555555555555;
    word = (word & 0x3333333333333333) + ((word >> 2) & 0x3333333333333333);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((word * 0x0101010101010101) >> 56);
}

static_assert(CountBits(0) == 0 && CountBits(~std::uint64_t(0)) == 64 && CountBits(0x8421) == 4);

} // namespace kazoru
