#include "ReferenceSolver.h"

#include <Texts.h>

namespace kazoru {

namespace {

constexpr int NakedSinglesBit = 1;
constexpr int HiddenSinglesBit = 2;
constexpr int EliminationScore = 4;
constexpr int EliminationScoreLimit = 16; // eliminations score only while Level is below this
constexpr int EliminationLevel = 2; // one to three eliminations; four or more rate one higher
constexpr int ScorePerLevel = 16;

// 0 for naked singles alone, 1 with hidden singles, 2 or 3 with eliminations.
int DisplayedLevel(int rawScore)
{
    if (rawScore >= EliminationScore)
        return EliminationLevel + rawScore / ScorePerLevel;
    return rawScore >= HiddenSinglesBit ? 1 : 0;
}

// Read after the raw score became the displayed level.
std::string StatusText(const BoardModel& model)
{
    if (model.ErrorCount != 0)
        return std::string(texts::SolveContradiction);
    return texts::Format(texts::SolveLevel, std::to_string(model.Level));
}

} // namespace

bool ReferenceSolver::IsCandidate(int cellIndex, int digit) const
{
    const Cell& cell = model_.Board[cellIndex];
    return cell.Value == 0 && cell.Counter(digit) == 0;
}

void ReferenceSolver::Place(int col, int row, int digit)
{
    ++report_.SetCellCalls;
    model_.SetCell(col, row, digit);
}

ReferenceSolver::PassOutcome ReferenceSolver::NakedSinglesPass()
{
    bool placed = false;
    for (int row = 0; row < FieldSize; ++row) {
        for (int col = 0; col < FieldSize; ++col) {
            const Cell& cell = model_.CellAt(col, row);
            if (cell.Value != 0)
                continue;
            int count = 0;
            int last = 0;
            for (int digit = 1; digit <= DigitCount; ++digit) {
                if (cell.Counter(digit) == 0) {
                    ++count;
                    last = digit;
                }
            }
            if (count == 0)
                return PassOutcome::Contradiction;
            if (count == 1) {
                Place(col, row, last);
                placed = true;
            }
        }
    }
    return placed ? PassOutcome::Placed : PassOutcome::NothingPlaced;
}

void ReferenceSolver::FindNakedSingles()
{
    for (;;) {
        switch (NakedSinglesPass()) {
        case PassOutcome::Contradiction:
            ++model_.ErrorCount;
            return;
        case PassOutcome::NothingPlaced:
            return;
        case PassOutcome::Placed:
            model_.Level |= NakedSinglesBit;
            break;
        }
    }
}

// unit lists the unit's cells in scan order; the last candidate counted is the one placed.
bool ReferenceSolver::PlaceIfOnlyCell(const int (&unit)[FrameSize], int digit)
{
    int count = 0;
    int last = 0;
    for (const int cellIndex : unit) {
        if (IsCandidate(cellIndex, digit)) {
            ++count;
            last = cellIndex;
        }
    }
    if (count != 1)
        return false;
    Place(ColumnOf(last), RowOf(last), digit);
    return true;
}

// The frame's columns left to right, each top to bottom; then its rows top to bottom.
bool ReferenceSolver::HiddenSinglesInFrame(std::int32_t framePos, int digit)
{
    const int top = RowOf(framePos);
    const int left = ColumnOf(framePos);
    bool placed = false;
    int unit[FrameSize];
    for (int col = left; col < left + FrameSize; ++col) {
        for (int i = 0; i < FrameSize; ++i)
            unit[i] = CellIndexOf(col, top + i);
        placed |= PlaceIfOnlyCell(unit, digit);
    }
    for (int row = top; row < top + FrameSize; ++row) {
        for (int i = 0; i < FrameSize; ++i)
            unit[i] = CellIndexOf(left + i, row);
        placed |= PlaceIfOnlyCell(unit, digit);
    }
    return placed;
}

// Every raster box whose top-left cell is covered, row of boxes by row of boxes.
bool ReferenceSolver::HiddenSinglesInBoxes(int digit)
{
    bool placed = false;
    int unit[FrameSize];
    for (int boxRow = 0; boxRow < FieldSize; boxRow += BoxSize) {
        for (int boxCol = 0; boxCol < FieldSize; boxCol += BoxSize) {
            if (model_.CellAt(boxCol, boxRow).Value == OutsideValue)
                continue;
            for (int i = 0; i < FrameSize; ++i)
                unit[i] = CellIndexOf(boxCol + i % BoxSize, boxRow + i / BoxSize);
            placed |= PlaceIfOnlyCell(unit, digit);
        }
    }
    return placed;
}

bool ReferenceSolver::HiddenSinglesOfDigit(int digit)
{
    bool placed = false;
    for (const std::int32_t frame : model_.FrameList())
        placed |= HiddenSinglesInFrame(frame, digit);
    placed |= HiddenSinglesInBoxes(digit);
    return placed;
}

void ReferenceSolver::FindHiddenSingles()
{
    for (;;) {
        FindNakedSingles(); // a contradiction met here does not stop the sweep
        bool placed = false;
        for (int digit = 1; digit <= DigitCount; ++digit)
            placed |= HiddenSinglesOfDigit(digit);
        if (!placed)
            return;
        model_.Level |= HiddenSinglesBit;
    }
}

// Pops down to the trial checkpoint, clearing each popped piece's cell. PiecesTop is lowered
// before the clear, so SetCell's own search for the code finds nothing above the checkpoint.
void ReferenceSolver::UndoTrial()
{
    for (;;) {
        const std::int32_t entry = model_.Pieces[--model_.PiecesTop];
        if (entry >= EndMark)
            return;
        const int cellIndex = PieceCell(entry);
        Place(ColumnOf(cellIndex), RowOf(cellIndex), 0);
    }
}

bool ReferenceSolver::TrialContradicts(int col, int row, int digit)
{
    ++report_.Trials;
    model_.PushPiece(EndMark);
    Place(col, row, digit);
    model_.ErrorCount = 0;
    FindHiddenSingles();
    UndoTrial();
    return model_.ErrorCount != 0;
}

// Not recorded on Pieces: no undo takes an elimination back, only a rebuild.
void ReferenceSolver::Eliminate(int col, int row, int digit)
{
    ++report_.Eliminations;
    ++model_.CellAt(col, row).Counter(digit);
    if (model_.Level < EliminationScoreLimit)
        model_.Level += EliminationScore;
}

// One trial scan over the field; true after the first elimination.
bool ReferenceSolver::EliminateByTrial()
{
    for (int row = 0; row < FieldSize; ++row) {
        for (int col = 0; col < FieldSize; ++col) {
            if (model_.CellAt(col, row).Value != 0)
                continue;
            for (int digit = 1; digit <= DigitCount; ++digit) {
                if (model_.CellAt(col, row).Counter(digit) != 0)
                    continue;
                if (TrialContradicts(col, row, digit)) {
                    Eliminate(col, row, digit);
                    return true;
                }
            }
        }
    }
    return false;
}

void ReferenceSolver::SolveWithTrials()
{
    do {
        model_.ErrorCount = 0;
        FindHiddenSingles();
        if (model_.ErrorCount != 0 || model_.EmptyCount == 0)
            return;
    } while (EliminateByTrial());
}

SolveReport ReferenceSolver::Solve()
{
    model_.Level = 0;
    model_.PushPiece(EndMark);
    SolveWithTrials();
    --model_.PiecesTop; // exactly one slot: the checkpoint stays below the search's pieces
    report_.RawScore = model_.Level;
    model_.Level = DisplayedLevel(model_.Level);
    report_.StatusText = StatusText(model_);
    return report_;
}

SolveReport ReferenceSolve(BoardModel& model)
{
    return ReferenceSolver(model).Solve();
}

} // namespace kazoru
