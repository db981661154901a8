#pragma once

// Positions for the solver tests: puzzles of the corpus and hand-made ones, each as the frames
// and givens of a text puzzle.

#include <BoardModel.h>
#include <QMetaType>
#include <TextPuzzle.h>
#include <string>
#include <string_view>
#include <vector>

namespace kazoru::testing {

using Position = storage::TextPuzzle;

// The public puzzle collections lie beside the project; a checkout elsewhere runs without them.
bool CorpusPresent();
// The path of a corpus file given relative to the corpus directory.
std::string CorpusPath(std::string_view file);
// Every puzzle file of the corpus (its solutions and other side files aside), relative to the
// corpus directory, sorted.
std::vector<std::string> CorpusFiles();

// The published solutions of a corpus file, in the order of its puzzles; none when the corpus
// has none for it.
std::vector<Position> CorpusSolutions(const std::string& file);

// With KAZORU_WHOLE_CORPUS set (the tests labelled long) the corpus tests take every puzzle of
// a file; else a few spread over the file.
bool WholeCorpus();
// The indices of the puzzles to take of a file of count puzzles.
std::vector<std::size_t> PuzzlesToSolve(std::size_t count);

// A classic puzzle in the frame at 1464, from 81 characters, rows top to bottom.
Position ClassicPuzzle(std::string_view grid);

constexpr std::int32_t Given(int col, int row, int digit)
{
    return EncodePiece(digit, CellIndexOf(col, row));
}

} // namespace kazoru::testing

Q_DECLARE_METATYPE(kazoru::testing::Position)
