#pragma once

// The layout that kazoru-make fills: a shape's frames placed as its text puzzles are, or the
// frames of a puzzle file as the file has them (its pieces are ignored).

#include "MakeCommandLine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kazoru::cli {

struct NamedLayout {
    std::string Name; // the shape's name, or the file's name without directory and extension
    std::string Source; // for messages: the shape's name, or the file as given
    std::vector<std::int32_t> Frames;
};

// Throws storage::PuzzleFileError for a layout file that cannot be read or is damaged.
NamedLayout ReadLayout(const MakeOptions& options);

} // namespace kazoru::cli
