#pragma once

// The puzzles of one input: a puzzle file or a text of puzzles in any form the text readers
// take, or either on standard input (the path "-"). The input is read once, as a stream, a
// puzzle at a time: files, pipes and standard input alike, of any size, in the memory of one
// puzzle.

#include "LookAheadBuffer.h"

#include <PuzzleLists.h>
#include <PuzzleText.h>
#include <TextPuzzle.h>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace kazoru::cli {

struct NamedPuzzle {
    std::string Name; // the path, and for a text file ":" and the puzzle's number from 1
    storage::PuzzleLists Lists; // the pieces as written, before the board drops any
};

// what(): "<path>: <problem>", the problem in the words of the puzzle file or text reader.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PuzzleInput {
public:
    // A text of puzzles in shape, or, when shape is null, a puzzle file if the input starts with
    // its header and else a text in any form. Throws InputError for an input that cannot be
    // opened or a damaged puzzle file.
    PuzzleInput(std::string path, const storage::PuzzleShape* shape);
    ~PuzzleInput();

    // The next puzzle, nullopt after the last. Throws InputError for malformed text (the puzzles
    // before it were handed out) and for an input that holds no puzzle.
    std::optional<NamedPuzzle> Next();

private:
    void Open(const storage::PuzzleShape* shape);
    std::optional<NamedPuzzle> NextText();

    std::string path_;
    std::unique_ptr<std::istream> file_; // null for standard input
    std::unique_ptr<LookAheadBuffer> buffer_;
    std::unique_ptr<std::istream> stream_; // reads buffer_
    std::optional<storage::PuzzleLists> puzzleFile_; // until handed out
    std::optional<storage::TextPuzzleReader> shapeReader_; // with a shape given
    std::optional<storage::PuzzleTextReader> textReader_; // without one
    int handedOut_ = 0;
};

} // namespace kazoru::cli
