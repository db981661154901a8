#include "Solver.h"

#include "CandidateGrid.h"
#include "Rating.h"
#include "TrialSearch.h"

#include <Texts.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace kazoru {

namespace {

std::string StatusText(int errorCount, int level)
{
    if (errorCount != 0)
        return std::string(texts::SolveContradiction);
    return texts::Format(texts::SolveLevel, std::to_string(level));
}

// The search ran on its own copy; the board takes over its net effect: the main line's
// placements in their order (pushed above the checkpoint and drawn by SetCell, as if made
// there) and the eliminations as counter increments. Trials leave no net effect.
void CarryOver(const TrialSearch& search, BoardModel& model)
{
    for (const Placement& placement : search.MainLine())
        model.SetCell(ColumnOf(placement.Cell), RowOf(placement.Cell), placement.Digit);
    for (const Placement& elimination : search.Eliminations())
        ++model.Board[elimination.Cell].Counter(elimination.Digit);
}

// The compiled layout of the model's frames (they alone decide the covered cells). Compiling
// costs about as much as rating an easy classic puzzle, so each thread keeps the last one: a
// batch of puzzles of one layout (kazoru-solve, the maker's tries) compiles it once. It stays
// valid until the thread's next solve.
const RatingLayout& CompiledLayout(const BoardModel& model)
{
    thread_local std::vector<std::int32_t> frames;
    thread_local std::optional<RatingLayout> layout;
    const std::span<const std::int32_t> frameList = model.FrameList();
    if (!layout || !std::ranges::equal(frameList, frames)) {
        frames.assign(frameList.begin(), frameList.end());
        layout.emplace(model); // left empty if it throws, so never stale
    }
    return *layout;
}

} // namespace

RatedPosition Rate(const BoardModel& model, const SolveOptions& options)
{
    CandidateGrid grid(CompiledLayout(model), model);
    TrialSearch search(grid, options.Cancel, options.Threads, options.Memo);
    search.SolveWithTrials();
    if (search.Cancelled())
        return { .Cancelled = true };
    return { DisplayedLevel(search.RawScore()), search.ErrorCount(), grid.EmptyCount(), false };
}

SolveReport Solve(BoardModel& model, const SolveOptions& options)
{
    CandidateGrid grid(CompiledLayout(model), model);
    TrialSearch search(grid, options.Cancel, options.Threads, options.Memo);
    search.SolveWithTrials();
    SolveReport report;
    report.SetCellCalls = search.SetCellCalls();
    report.Trials = search.Trials();
    report.Cancelled = search.Cancelled();
    if (report.Cancelled)
        return report;

    model.PushPiece(EndMark); // the solve checkpoint
    CarryOver(search, model);
    --model.PiecesTop;
    model.ErrorCount = search.ErrorCount();
    model.Level = DisplayedLevel(search.RawScore());
    report.StatusText = StatusText(model.ErrorCount, model.Level);
    report.RawScore = search.RawScore();
    report.Eliminations = static_cast<std::int64_t>(search.Eliminations().size());
    return report;
}

SolveReport Solve(BoardModel& model)
{
    return Solve(model, SolveOptions {});
}

} // namespace kazoru
