#include "LookAheadBuffer.h"

#include <algorithm>
#include <cstring>

namespace kazoru::cli {

LookAheadBuffer::LookAheadBuffer(std::streambuf& source)
    : source_(source)
{
    setg(chunk_.data(), chunk_.data(), chunk_.data());
}

std::string_view LookAheadBuffer::Peek(std::size_t count)
{
    count = std::min(count, ChunkSize);
    std::size_t held = static_cast<std::size_t>(egptr() - gptr());
    if (held < count) {
        std::memmove(chunk_.data(), gptr(), held);
        std::streamsize got = 0;
        while (held < count
            && (got = source_.sgetn(
                    chunk_.data() + held, static_cast<std::streamsize>(count - held)))
                > 0)
            held += static_cast<std::size_t>(got);
        setg(chunk_.data(), chunk_.data(), chunk_.data() + held);
    }
    return { gptr(), std::min(held, count) };
}

LookAheadBuffer::int_type LookAheadBuffer::underflow()
{
    if (gptr() == egptr()) {
        const std::streamsize got = source_.sgetn(chunk_.data(), ChunkSize);
        setg(chunk_.data(), chunk_.data(), chunk_.data() + std::max<std::streamsize>(got, 0));
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

} // namespace kazoru::cli
