#pragma once

// The puzzles of one input file, in the form the board model loads.

#include <PuzzleLists.h>
#include <TextPuzzle.h>
#include <string>
#include <vector>

namespace kazoru::cli {

struct NamedPuzzle {
    std::string Name; // the file, and for a text file ":" and the puzzle's number from 1
    storage::PuzzleLists Lists;
};

// A puzzle file, or a text file in shape (classic when shape is null and the file does not
// start with the puzzle file's header). Throws PuzzleFileError or TextPuzzleError for a file
// that cannot be read or is damaged, and for one that holds no puzzle.
std::vector<NamedPuzzle> ReadPuzzles(const std::string& path, const storage::PuzzleShape* shape);

} // namespace kazoru::cli
