#pragma once

// Layouts to make puzzles for, and the checks of a made puzzle that owe nothing to the maker:
// solutions counted by the plain counter, levels by the rating search on a fresh board.

#include <PuzzleRating.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kazoru::testing {

using Codes = std::vector<std::int32_t>;

Codes ClassicLayout();
Codes SamuraiLayout();
// Three frames overlapping by two boxes each, none centred on another: not symmetric.
Codes OffCentreLayout();
// Two frames side by side sharing a column of boxes.
Codes TwoFrameLayout();

// The rating search's verdict on the frames with the givens entered, on a fresh board.
maker::PuzzleRating RateGivens(const Codes& frames, const Codes& givens);
// Solutions up to 2 by the plain counter; fails the test when its budget runs out.
int CountPlainly(const Codes& frames, const Codes& givens);

// The mirror image of a cell through the centre of the layout's frames.
int MirrorCell(const Codes& frames, int cell);

// What is wrong with a made puzzle, or an empty text: more or fewer than one solution, another
// level, givens out of row-major order or, under symmetry, not in mirror pairs.
std::string ProblemOfPuzzle(const Codes& frames, const Codes& givens, int level, bool symmetric);
// The first given (with its mirror image under symmetry) whose removal leaves one solution and
// a puzzle still at the level, as a text; empty when there is none. Solutions are counted by
// the complete search here, which its own tests hold against the plain counter: the plain
// counter takes a second or so for each puzzle of five frames.
std::string RemovableGiven(const Codes& frames, const Codes& givens, int level, bool symmetric);

} // namespace kazoru::testing
