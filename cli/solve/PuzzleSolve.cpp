#include "PuzzleSolve.h"

#include <CompleteSearch.h>
#include <algorithm>

namespace kazoru::cli {

namespace {

PictureSink& NoPicture()
{
    static NullPictureSink picture; // draws nothing and keeps no state: any thread may share it
    return picture;
}

// Compiling a layout costs more than counting a corpus puzzle on it, and the puzzles of a text
// file share their layout: each thread keeps the one it compiled last.
CompleteSearch& SearchFor(std::span<const std::int32_t> frames)
{
    thread_local std::vector<std::int32_t> compiledFrames;
    thread_local std::optional<CompleteSearch> search;
    if (!search || !std::ranges::equal(frames, compiledFrames)) {
        search.emplace(frames);
        compiledFrames.assign(frames.begin(), frames.end());
    }
    return *search;
}

logic::LogicSolver& LogicSolverFor(std::span<const std::int32_t> frames)
{
    thread_local std::vector<std::int32_t> compiledFrames;
    thread_local std::optional<logic::LogicSolver> solver;
    if (!solver || !std::ranges::equal(frames, compiledFrames)) {
        solver.emplace(frames);
        compiledFrames.assign(frames.begin(), frames.end());
    }
    return *solver;
}

SolutionCount CountSolutions(const storage::PuzzleLists& lists, int limit)
{
    CompleteSearch& search = SearchFor(lists.Frames);
    const SearchResult result = search.Count(lists.Pieces, { .SolutionLimit = limit });
    return { result.Count, limit, search.SolutionPieces(result) };
}

} // namespace

SolvedPuzzle::SolvedPuzzle(std::string name)
    : Name(std::move(name))
    , Model(NoPicture())
{
}

SolvedPuzzle SolvePuzzle(
    const NamedPuzzle& puzzle, int countLimit, int searchThreads, bool logicPath)
{
    SolvedPuzzle solved(puzzle.Name);
    solved.Model.LoadPosition(puzzle.Lists.Frames, puzzle.Lists.Pieces);
    solved.PiecesBeforeSolve = solved.Model.PiecesTop - 1;
    const auto start = std::chrono::steady_clock::now();
    solved.Report = Solve(solved.Model, { .Threads = searchThreads });
    solved.SolveTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    if (countLimit > 0)
        solved.Count = CountSolutions(puzzle.Lists, countLimit);
    if (logicPath)
        solved.Path = LogicSolverFor(puzzle.Lists.Frames).SolvePath({ puzzle.Lists.Pieces, {} });
    return solved;
}

CheckedPuzzle CheckPuzzle(const NamedPuzzle& puzzle, int countLimit)
{
    return { puzzle.Name, CountSolutions(puzzle.Lists, countLimit) };
}

} // namespace kazoru::cli
