#pragma once

// The puzzles of one input: a puzzle file or a text puzzle file, or either on standard input
// (the path "-"). The whole input is checked before its first puzzle is handed out, so a
// damaged one gives none; then the puzzles are read one at a time, so a text file of any size
// takes no more memory than one puzzle. Standard input is held in memory.

#include <PuzzleLists.h>
#include <TextPuzzle.h>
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
    // A text puzzle file in shape, or, when shape is null, a puzzle file if the input starts with
    // its header and else a text file of classic puzzles. Throws InputError for an input that
    // cannot be read, is damaged or holds no puzzle.
    PuzzleInput(std::string path, const storage::PuzzleShape* shape);
    ~PuzzleInput();

    int Count() const { return count_; }
    // The next puzzle, nullopt after the last. Throws InputError if the input changed since it
    // was checked and is now damaged.
    std::optional<NamedPuzzle> Next();

private:
    void Open();
    void CheckText();
    std::optional<NamedPuzzle> NextText();

    std::string path_;
    std::unique_ptr<std::istream> stream_;
    const storage::PuzzleShape* textShape_ = nullptr; // null for a puzzle file
    std::optional<storage::PuzzleLists> puzzleFile_; // until handed out
    std::optional<storage::TextPuzzleReader> textReader_;
    int count_ = 0;
    int handedOut_ = 0;
};

} // namespace kazoru::cli
