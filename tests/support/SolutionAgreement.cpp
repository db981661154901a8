#include "SolutionAgreement.h"

namespace kazoru::testing {

std::string DisagreementWithSolution(
    const BoardModel& model, std::span<const std::int32_t> solution)
{
    for (const std::int32_t code : solution) {
        const int value = model.Board[PieceCell(code)].Value;
        if (value != 0 && value != PieceDigit(code))
            return "cell " + std::to_string(PieceCell(code)) + " holds " + std::to_string(value)
                + ", the solution " + std::to_string(PieceDigit(code));
    }
    return {};
}

} // namespace kazoru::testing
