#include "HintFinder.h"

#include <PuzzleLists.h>
#include <StepText.h>
#include <Techniques.h>
#include <Texts.h>

namespace kazoru {

namespace {

std::string Number(int value)
{
    return std::to_string(value);
}

std::string Place(std::string_view pattern, int first, int second)
{
    return texts::Format(texts::Format(pattern, Number(first)), Number(second));
}

std::string PlaceOf(const logic::Step& step)
{
    if (!step.Units.Empty()) {
        const logic::UnitRef& unit = step.Units[0];
        switch (unit.Kind) {
        case logic::UnitKind::Row:
            return Place(texts::FrameRowPlace, unit.Frame + 1, unit.Number + 1);
        case logic::UnitKind::Column:
            return Place(texts::FrameColumnPlace, unit.Frame + 1, unit.Number + 1);
        case logic::UnitKind::Box:
            return Place(texts::BoxPlace, RowOf(unit.Number) + 1, ColumnOf(unit.Number) + 1);
        }
    }
    const int cell = !step.Cells.Empty() ? step.Cells[0]
        : !step.Placed.Empty()           ? step.Placed[0].Cell
                                         : step.Removed[0].Cell;
    return Place(texts::CellPlace, RowOf(cell) + 1, ColumnOf(cell) + 1);
}

} // namespace

HintFinder::HintFinder() = default;
HintFinder::~HintFinder() = default;

logic::NextStepResult HintFinder::Next(const BoardModel& position, const SolvingState& state)
{
    const std::vector<std::int32_t> pieces = PiecesOf(position);
    const std::vector<std::int32_t> struck = state.StruckPieces();
    return SolverFor(position).NextStep({ pieces, struck });
}

logic::LogicPath HintFinder::Path(const BoardModel& position, const SolvingState& state)
{
    const std::vector<std::int32_t> pieces = PiecesOf(position);
    const std::vector<std::int32_t> struck = state.StruckPieces();
    return SolverFor(position).SolvePath({ pieces, struck });
}

logic::LogicSolver& HintFinder::SolverFor(const BoardModel& position)
{
    const std::span<const std::int32_t> frames = position.FrameList();
    if (!solver_ || !std::equal(frames.begin(), frames.end(), frames_.begin(), frames_.end())) {
        frames_.assign(frames.begin(), frames.end());
        solver_ = std::make_unique<logic::LogicSolver>(frames_);
    }
    return *solver_;
}

std::vector<std::int32_t> HintFinder::PiecesOf(const BoardModel& position)
{
    return storage::PuzzleListsOf(position).Pieces;
}

std::string HintDescription(const logic::Step& step)
{
    const logic::DigitMask digits = step.Digits != 0 || step.Placed.Empty()
        ? step.Digits
        : logic::DigitBit(step.Placed[0].Digit);
    const std::string_view name = logic::JapaneseTechniqueName(step.Technique);
    return texts::Format(texts::Format(texts::Format(texts::HintText, name), PlaceOf(step)),
        logic::DigitsText(digits));
}

CellRect UnitRect(const logic::UnitRef& unit, std::span<const std::int32_t> frames)
{
    constexpr int LastInFrame = FrameSize - 1;
    constexpr int LastInBox = BoxSize - 1;
    if (unit.Kind == logic::UnitKind::Box) {
        const int left = ColumnOf(unit.Number);
        const int top = RowOf(unit.Number);
        return { left, top, left + LastInBox, top + LastInBox };
    }
    const std::int32_t frame = frames[unit.Frame];
    const int left = ColumnOf(frame);
    const int top = RowOf(frame);
    if (unit.Kind == logic::UnitKind::Row)
        return { left, top + unit.Number, left + LastInFrame, top + unit.Number };
    return { left + unit.Number, top, left + unit.Number, top + LastInFrame };
}

} // namespace kazoru
