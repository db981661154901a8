#include "SolvingState.h"

namespace kazoru {

namespace {

bool IsDigit(int value)
{
    return value >= 1 && value <= DigitCount;
}

} // namespace

DigitBits CandidateBits(const Cell& cell)
{
    if (cell.Value != 0)
        return 0;
    DigitBits bits = 0;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if (cell.Counter(digit) == 0)
            bits |= DigitBitOf(digit);
    }
    return bits;
}

void SolvingState::Start(const BoardModel& position)
{
    End();
    Active = true;
    for (int cell = 0; cell < CellCount; ++cell)
        Givens[cell] = IsDigit(position.Board[cell].Value);
}

bool SolvingState::IsAnswer(const BoardModel& position, int cell) const
{
    return Active && !Givens[cell] && IsDigit(position.Board[cell].Value);
}

void SolvingState::FollowPosition(const BoardModel& position)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Notes[cell] != 0)
            Notes[cell] &= CandidateBits(position.Board[cell]);
    }
}

DigitBits SolvingState::AutomaticMarks(const BoardModel& position, int cell) const
{
    return CandidateBits(position.Board[cell]) & static_cast<DigitBits>(~Struck[cell]);
}

DigitBits SolvingState::ShownMarks(const BoardModel& position, int cell) const
{
    if (position.Board[cell].Value != 0)
        return 0;
    return Notes[cell] != 0 ? Notes[cell] : AutomaticMarks(position, cell);
}

std::vector<std::int32_t> SolvingState::GivenPieces(const BoardModel& position) const
{
    std::vector<std::int32_t> pieces;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Givens[cell] && IsDigit(position.Board[cell].Value))
            pieces.push_back(EncodePiece(position.Board[cell].Value, cell));
    }
    return pieces;
}

std::vector<std::int32_t> SolvingState::StruckPieces() const
{
    std::vector<std::int32_t> pieces;
    for (int cell = 0; cell < CellCount; ++cell) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if ((Struck[cell] & DigitBitOf(digit)) != 0)
                pieces.push_back(EncodePiece(digit, cell));
        }
    }
    return pieces;
}

} // namespace kazoru
