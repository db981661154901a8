#pragma once

// The scratch line list of the puzzle file: lines split from the file's bytes on loading, and
// joined with CR LF on saving.

#include <string>
#include <string_view>
#include <vector>

namespace kazoru::storage {

class LineList {
public:
    // Each CR LF, lone CR or lone LF ends a line; a break at the very end starts no further
    // line, so a final empty line is not counted and a saved list reads back unchanged.
    static LineList Load(std::string_view bytes);

    void Add(std::string line) { lines_.push_back(std::move(line)); }
    int Count() const { return static_cast<int>(lines_.size()); }

    // The line at index (0 or more), or the empty text at or past the end.
    std::string_view operator[](int index) const;

    // Every line followed by CR LF.
    std::string Text() const;

private:
    std::vector<std::string> lines_;
};

} // namespace kazoru::storage
