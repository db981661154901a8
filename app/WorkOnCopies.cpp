#include "WorkOnCopies.h"

#include <PuzzleLists.h>
#include <thread>

namespace kazoru {

namespace {

// Two solutions tell one from several.
constexpr int SeveralSolutions = 2;

NullPictureSink DetachedPicture;

BoardModel DetachedCopy(const BoardModel& position)
{
    BoardModel copy = position;
    copy.SetPicture(DetachedPicture);
    return copy;
}

// The window solves one position at a time, so a large one may use every core.
SolveOptions WindowSolveOptions(const std::atomic<bool>& cancel)
{
    return { .Cancel = &cancel, .Threads = static_cast<int>(std::thread::hardware_concurrency()) };
}

SearchResult CountOn(
    CompleteSearch& search, const BoardModel& position, const std::atomic<bool>& cancel)
{
    const storage::PuzzleLists entered = storage::PuzzleListsOf(position);
    return search.Count(entered.Pieces, { .SolutionLimit = SeveralSolutions, .Cancel = &cancel });
}

} // namespace

SolvedCopy SolveCopy(const BoardModel& position, const std::atomic<bool>& cancel)
{
    SolvedCopy solved { DetachedCopy(position), {} };
    solved.Report = Solve(solved.Model, WindowSolveOptions(cancel));
    return solved;
}

SearchResult CountEnteredSolutions(const BoardModel& position, const std::atomic<bool>& cancel)
{
    CompleteSearch search(position.FrameList());
    return CountOn(search, position, cancel);
}

// The solution holds the givens too; placing a digit that a cell already holds changes nothing.
CompleteAnswer CompleteAnswerCopy(const BoardModel& position, const std::atomic<bool>& cancel)
{
    CompleteSearch search(position.FrameList());
    CompleteAnswer answer { DetachedCopy(position), CountOn(search, position, cancel) };
    if (answer.Result.Count == 0)
        return answer;
    answer.Model.PushPiece(EndMark);
    for (const std::int32_t code : search.SolutionPieces(answer.Result)) {
        const int cell = PieceCell(code);
        answer.Model.SetCell(ColumnOf(cell), RowOf(cell), PieceDigit(code));
    }
    return answer;
}

// The rebuild drops what an answer view placed above the checkpoint.
int EnteredLevel(const BoardModel& position, const std::atomic<bool>& cancel)
{
    BoardModel entered = DetachedCopy(position);
    entered.RebuildBoard();
    Solve(entered, WindowSolveOptions(cancel));
    return entered.Level;
}

} // namespace kazoru
