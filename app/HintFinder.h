#pragma once

// Hints and the path from the position on the board while solving: the logic solver compiled
// once per layout, fed with the givens and answers and the candidates struck out by applied
// steps. And a step in words and on the field. No Qt.

#include <BoardModel.h>
#include <BoardOverlay.h>
#include <LogicSolver.h>
#include <SolvingState.h>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kazoru {

class HintFinder {
public:
    HintFinder();
    ~HintFinder();

    logic::NextStepResult Next(const BoardModel& position, const SolvingState& state);
    logic::LogicPath Path(const BoardModel& position, const SolvingState& state);

private:
    logic::LogicSolver& SolverFor(const BoardModel& position);
    static std::vector<std::int32_t> PiecesOf(const BoardModel& position);

    std::vector<std::int32_t> frames_;
    std::unique_ptr<logic::LogicSolver> solver_;
};

// The hint on the status line, "ヒント: 隠れたシングル — 枠 2 の 5 行目の 7": the technique,
// where (its first unit, else its first cell) and its digits.
std::string HintDescription(const logic::Step& step);

// A unit of a step as the rectangle of its cells on the field.
CellRect UnitRect(const logic::UnitRef& unit, std::span<const std::int32_t> frames);

} // namespace kazoru
