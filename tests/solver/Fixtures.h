#pragma once

// Positions for the solver tests: puzzles of the corpus and hand-made ones, each as the frames
// and givens of a text puzzle.

#include <BoardModel.h>
#include <QMetaType>
#include <TextPuzzle.h>
#include <string>
#include <string_view>

namespace kazoru::testing {

using Position = storage::TextPuzzle;

// The public puzzle collections lie beside the project; a checkout elsewhere runs without them.
bool CorpusPresent();
// The path of a corpus file given relative to the corpus directory.
std::string CorpusPath(std::string_view file);

// A classic puzzle in the frame at 1464, from 81 characters, rows top to bottom.
Position ClassicPuzzle(std::string_view grid);

constexpr std::int32_t Given(int col, int row, int digit)
{
    return EncodePiece(digit, CellIndexOf(col, row));
}

} // namespace kazoru::testing

Q_DECLARE_METATYPE(kazoru::testing::Position)
