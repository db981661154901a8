#include "BoardModel.h"

namespace kazoru {

BoardModel::BoardModel(PictureSink& picture)
    : picture_(&picture)
{
    Frames[0] = EndMark;
    Pieces[0] = EndMark;
    PiecesTop = 1;
}

void BoardModel::ClearCells()
{
    // A copy of a board cleared once: filling the ten-byte cells one by one cost a quarter of a
    // batch's time on classic puzzles (two clears for each puzzle loaded).
    static constexpr std::array<Cell, CellCount> Cleared {};
    EmptyCount = 0;
    Board = Cleared;
}

void BoardModel::ResetPuzzle()
{
    Mode = NormalMode;
    PiecesTop = 0;
    PushPiece(EndMark);
    FramesEnd = 0;
    Frames[0] = EndMark;
    ClearCells();
    picture_->DrawGridLines();
}

// The glyph of a cell's value is a function of the value alone, so drawing the final value of
// each changed cell gives the pixels of drawing every change in turn. A cell that the copy holds
// as outside has no glyph; with the same frames there is none that changed.
void BoardModel::TakeOver(const BoardModel& worked)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const int value = worked.Board[cell].Value;
        if (value != Board[cell].Value && value != OutsideValue)
            picture_->CopyGlyph(value, ColumnOf(cell), RowOf(cell));
    }
    Board = worked.Board;
    Pieces = worked.Pieces;
    PiecesTop = worked.PiecesTop;
    EmptyCount = worked.EmptyCount;
    ErrorCount = worked.ErrorCount;
    Level = worked.Level;
}

} // namespace kazoru
