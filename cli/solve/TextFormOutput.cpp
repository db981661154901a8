#include "TextFormOutput.h"

#include "PuzzleSolve.h"

#include <CliTexts.h>
#include <LayoutText.h>
#include <PictureSink.h>
#include <Texts.h>

namespace kazoru::cli {

namespace {

constexpr int OneSolution = 1; // a solution to print is all the count needs

storage::TextPuzzle Givens(const NamedPuzzle& puzzle)
{
    NullPictureSink picture;
    BoardModel model(picture);
    model.LoadPosition(puzzle.Lists.Frames, puzzle.Lists.Pieces);
    return storage::TextPuzzleOf(model);
}

JobOutput SolutionText(const NamedPuzzle& puzzle)
{
    const CheckedPuzzle checked = CheckPuzzle(puzzle, OneSolution);
    if (checked.Count.Found == 0)
        return { storage::FormatPuzzleText(Givens(puzzle)),
            texts::Format(tooltexts::TextNoSolution, puzzle.Name) };
    return { storage::FormatPuzzleText({ puzzle.Lists.Frames, checked.Count.Solution }), {} };
}

} // namespace

JobOutput TextFormOutput(const NamedPuzzle& puzzle, PageKind kind, int searchThreads)
{
    switch (kind) {
    case PageKind::Puzzle:
        return { storage::FormatPuzzleText(Givens(puzzle)), {} };
    case PageKind::Answer:
        return { storage::FormatPuzzleText(
                     storage::TextPuzzleOf(SolvePuzzle(puzzle, 0, searchThreads).Model)),
            {} };
    case PageKind::Solution:
        return SolutionText(puzzle);
    }
    return {};
}

} // namespace kazoru::cli
