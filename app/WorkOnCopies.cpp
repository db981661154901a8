#include "WorkOnCopies.h"

#include <PuzzleLists.h>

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

SearchResult CountOn(
    CompleteSearch& search, const BoardModel& position, const std::atomic<bool>& cancel)
{
    const storage::PuzzleLists entered = storage::PuzzleListsOf(position);
    return search.Count(entered.Pieces, { .SolutionLimit = SeveralSolutions, .Cancel = &cancel });
}

} // namespace

SolvedCopy SolveCopy(const BoardModel& position)
{
    SolvedCopy solved { DetachedCopy(position), {} };
    solved.Report = Solve(solved.Model);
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
int EnteredLevel(const BoardModel& position)
{
    BoardModel entered = DetachedCopy(position);
    entered.RebuildBoard();
    Solve(entered);
    return entered.Level;
}

} // namespace kazoru
