#include "SolutionReferee.h"

#include <CompleteSearch.h>

namespace kazoru {

void SolutionReferee::Follow(const BoardModel& position, const SolvingState& state)
{
    std::vector<std::int32_t> frames(position.FrameList().begin(), position.FrameList().end());
    std::vector<std::int32_t> givens = state.GivenPieces(position);
    if (counted_ && frames == frames_ && givens == givens_)
        return;
    CompleteSearch search(frames);
    const SearchResult result = search.Count(givens);
    count_ = result.Count;
    solution_.fill(0);
    if (count_ == 1) {
        for (std::int32_t piece : search.SolutionPieces(result))
            solution_[PieceCell(piece)] = static_cast<std::int8_t>(PieceDigit(piece));
    }
    frames_ = std::move(frames);
    givens_ = std::move(givens);
    counted_ = true;
}

std::bitset<CellCount> SolutionReferee::WrongAnswers(
    const BoardModel& position, const SolvingState& state) const
{
    std::bitset<CellCount> wrong;
    if (count_ != 1)
        return wrong;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (state.IsAnswer(position, cell) && position.Board[cell].Value != solution_[cell])
            wrong[cell] = true;
    }
    return wrong;
}

bool SolutionReferee::Solved(const BoardModel& position, const SolvingState& state) const
{
    return count_ == 1 && position.FramesEnd != 0 && position.EmptyCount == 0
        && WrongAnswers(position, state).none();
}

} // namespace kazoru
