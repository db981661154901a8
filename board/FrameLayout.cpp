// Frame layout changes and the rebuild that every one of them passes through.

#include "BoardModel.h"

namespace kazoru {

void BoardModel::MarkFrameCells()
{
    for (int i = 0; Frames[i] < EndMark; ++i) {
        const int left = ColumnOf(Frames[i]);
        const int top = RowOf(Frames[i]);
        for (int row = top; row < top + FrameSize; ++row) {
            for (int col = left; col < left + FrameSize; ++col) {
                Cell& cell = CellAt(col, row);
                if (cell.Value == OutsideValue) {
                    cell.Value = 0;
                    ++EmptyCount;
                }
            }
        }
    }
}

// The replay rewrites Pieces in place: SetCell pushes at most one entry for each entry read,
// so the write position never passes the read position.
void BoardModel::RebuildBoard()
{
    picture_->DrawGridLines();
    ClearCells();
    MarkFrameCells();
    Pieces[PiecesTop] = EndMark;
    PiecesTop = 1;
    for (int i = 1; Pieces[i] < EndMark; ++i) {
        const std::int32_t entry = Pieces[i];
        const int digit = PieceDigit(entry);
        const int cellIndex = PieceCell(entry);
        // Only a damaged file could hold such entries; they never reach the board.
        if (entry < 0 || digit > DigitCount || cellIndex >= CellCount)
            continue;
        if (Board[cellIndex].Value != OutsideValue)
            SetCell(ColumnOf(cellIndex), RowOf(cellIndex), digit);
    }
}

void BoardModel::ToggleFrame(std::int32_t pos)
{
    int slot = 0;
    while (Frames[slot] < EndMark && Frames[slot] != pos)
        ++slot;
    if (Frames[slot] == pos) {
        --FramesEnd;
        Frames[slot] = Frames[FramesEnd];
        Frames[FramesEnd] = EndMark;
    } else if (FramesEnd < MaxFrameEntries) {
        Frames[FramesEnd++] = pos;
        Frames[FramesEnd] = EndMark;
    } else {
        return; // full list: nothing to toggle, nothing to rebuild
    }
    RebuildBoard();
}

void BoardModel::LoadFrames(std::span<const std::int32_t> positions)
{
    ResetPuzzle();
    for (const std::int32_t pos : positions) {
        if (FramesEnd == MaxFrameEntries)
            break;
        Frames[FramesEnd++] = pos;
    }
    Frames[FramesEnd] = EndMark;
    RebuildBoard();
}

} // namespace kazoru
