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
    EmptyCount = 0;
    Board.fill(Cell {});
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

} // namespace kazoru
