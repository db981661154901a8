#pragma once

// A stream buffer over another that reads it in large chunks and lets the first bytes be looked
// at before they are read. What an input holds is told without seeking, so pipes, FIFOs and
// standard input read as files do, and as fast.

#include <array>
#include <cstddef>
#include <streambuf>
#include <string_view>

namespace kazoru::cli {

class LookAheadBuffer : public std::streambuf {
public:
    explicit LookAheadBuffer(std::streambuf& source);

    // The next count bytes (fewer only at the end of the input), left to be read.
    std::string_view Peek(std::size_t count);

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t ChunkSize = std::size_t(1) << 16;

    std::streambuf& source_;
    std::array<char, ChunkSize> chunk_ {};
};

} // namespace kazoru::cli
