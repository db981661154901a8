#include "LineList.h"

namespace kazoru::storage {

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view LineBreakBytes = "\r\n";

} // namespace

LineList LineList::Load(std::string_view bytes)
{
    LineList list;
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find_first_of(LineBreakBytes);
        list.Add(std::string(bytes.substr(0, lineEnd)));
        if (lineEnd == std::string_view::npos)
            break;
        const std::size_t breakLength = bytes.substr(lineEnd).starts_with(CrLf) ? CrLf.size() : 1;
        bytes.remove_prefix(lineEnd + breakLength);
    }
    return list;
}

std::string_view LineList::operator[](int index) const
{
    return index < Count() ? std::string_view(lines_[index]) : std::string_view();
}

std::string LineList::Text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += CrLf;
    }
    return text;
}

} // namespace kazoru::storage
