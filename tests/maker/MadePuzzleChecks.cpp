#include "MadePuzzleChecks.h"

#include <BoardModel.h>
#include <CompleteSearch.h>
#include <ReferenceCounter.h>
#include <Solver.h>
#include <TextPuzzle.h>

#include <algorithm>
#include <stdexcept>

namespace kazoru::testing {

namespace {

constexpr std::int64_t ReferenceSteps = 50'000'000;

Codes ShapeLayout(const char* name)
{
    return storage::ShapeFramePositions(*storage::FindShape(name));
}

bool HasGiven(const Codes& givens, int cell)
{
    return std::ranges::any_of(givens, [&](std::int32_t code) { return PieceCell(code) == cell; });
}

Codes Without(const Codes& givens, int firstCell, int secondCell)
{
    Codes rest;
    for (const std::int32_t code : givens) {
        if (PieceCell(code) != firstCell && PieceCell(code) != secondCell)
            rest.push_back(code);
    }
    return rest;
}

std::string LevelProblem(const maker::PuzzleRating& rating, int level)
{
    if (rating.Error)
        return "the rating search meets a contradiction";
    if (rating.Level != level)
        return "level " + std::to_string(rating.Level);
    if (level < maker::MaxLevel && rating.PartlyFilled())
        return "the rating search leaves " + std::to_string(rating.EmptyCells) + " cells empty";
    return {};
}

std::string SymmetryProblem(const Codes& frames, const Codes& givens)
{
    for (const std::int32_t code : givens) {
        if (!HasGiven(givens, MirrorCell(frames, PieceCell(code))))
            return "no mirror image of the given on cell " + std::to_string(PieceCell(code));
    }
    return {};
}

} // namespace

Codes ClassicLayout()
{
    return ShapeLayout("classic");
}

Codes SamuraiLayout()
{
    return ShapeLayout("samurai");
}

Codes OffCentreLayout()
{
    return { CellIndexOf(24, 24), CellIndexOf(27, 30), CellIndexOf(30, 21) };
}

Codes TwoFrameLayout()
{
    return { CellIndexOf(24, 24), CellIndexOf(30, 24) };
}

maker::PuzzleRating RateGivens(const Codes& frames, const Codes& givens)
{
    NullPictureSink picture;
    BoardModel model(picture);
    model.LoadPosition(frames, givens);
    Solve(model);
    return { model.Level, model.ErrorCount != 0, model.EmptyCount };
}

int CountPlainly(const Codes& frames, const Codes& givens)
{
    const ReferenceCount count = CountSolutionsPlainly(frames, givens, 2, ReferenceSteps);
    if (!count.WithinBudget)
        throw std::runtime_error("the plain counter ran out of steps");
    return count.Count;
}

int MirrorCell(const Codes& frames, int cell)
{
    const auto [top, bottom] = std::ranges::minmax(frames, {}, RowOf);
    const auto [left, right] = std::ranges::minmax(frames, {}, ColumnOf);
    const int rowSum = RowOf(top) + RowOf(bottom) + FrameSize - 1;
    const int columnSum = ColumnOf(left) + ColumnOf(right) + FrameSize - 1;
    return CellIndexOf(columnSum - ColumnOf(cell), rowSum - RowOf(cell));
}

std::string ProblemOfPuzzle(const Codes& frames, const Codes& givens, int level, bool symmetric)
{
    if (!std::ranges::is_sorted(givens, std::ranges::less {}, PieceCell))
        return "givens out of row-major order";
    if (const int count = CountPlainly(frames, givens); count != 1)
        return std::to_string(count) + " solutions";
    if (std::string problem = LevelProblem(RateGivens(frames, givens), level); !problem.empty())
        return problem;
    return symmetric ? SymmetryProblem(frames, givens) : std::string();
}

std::string RemovableGiven(const Codes& frames, const Codes& givens, int level, bool symmetric)
{
    for (const std::int32_t code : givens) {
        const int cell = PieceCell(code);
        const int partner = symmetric ? MirrorCell(frames, cell) : cell;
        const Codes rest = Without(givens, cell, partner);
        if (CountSolutions(frames, rest).Count == 1
            && LevelProblem(RateGivens(frames, rest), level).empty())
            return "the given on cell " + std::to_string(cell) + " can go";
    }
    return {};
}

} // namespace kazoru::testing
