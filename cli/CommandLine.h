#pragma once

// The arguments of kazoru-solve:
//
//   kazoru-solve [--stats] [--summary] [--shape NAME] FILE...

#include <TextPuzzle.h>
#include <optional>
#include <string>
#include <vector>

namespace kazoru::cli {

struct Options {
    bool Stats = false; // counts and solve time of every puzzle on standard error
    bool Summary = false; // one line per puzzle instead of the full report
    // Every file is a text puzzle file of this shape. Without it a file that starts with the
    // puzzle file's header is a puzzle file and any other a text file of classic puzzles.
    const storage::PuzzleShape* Shape = nullptr;
    std::vector<std::string> Files;
};

// std::nullopt, after the usage on standard error, when the arguments make no sense.
std::optional<Options> ParseCommandLine(int argc, char** argv);

} // namespace kazoru::cli
