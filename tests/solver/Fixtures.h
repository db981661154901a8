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

// The path of a corpus file given relative to the corpus directory.
std::string CorpusPath(std::string_view file);
// Puzzle number (from 1) of a corpus file, read in the shape its name gives.
Position CorpusPuzzle(std::string_view file, int number);

constexpr std::int32_t Given(int col, int row, int digit)
{
    return EncodePiece(digit, CellIndexOf(col, row));
}

} // namespace kazoru::testing

Q_DECLARE_METATYPE(kazoru::testing::Position)
