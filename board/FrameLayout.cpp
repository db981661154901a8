// Frame layout changes and the rebuild that every one of them passes through.

#include "BoardModel.h"

#include <algorithm>

namespace kazoru {

namespace {

// The first entries of a list, as many as fit where it goes.
std::span<const std::int32_t> FirstAtMost(std::span<const std::int32_t> entries, int capacity)
{
    return entries.first(std::min(entries.size(), static_cast<std::size_t>(capacity)));
}

} // namespace

// The covered cells become empty, and each learns its spans: the union of the rows through it
// of every frame that contains it, and of the columns likewise (empty for an uncovered cell).
void BoardModel::MarkFrameCells()
{
    spans_.fill({ FieldSize, 0, FieldSize, 0 });
    for (const std::int32_t frame : FrameList()) {
        const int left = ColumnOf(frame);
        const int top = RowOf(frame);
        for (int row = top; row < top + FrameSize; ++row) {
            for (int col = left; col < left + FrameSize; ++col) {
                Cell& cell = CellAt(col, row);
                if (cell.Value == OutsideValue) {
                    cell.Value = 0;
                    ++EmptyCount;
                }
                WidenSpans(CellIndexOf(col, row), frame);
            }
        }
    }
}

void BoardModel::WidenSpans(int cellIndex, std::int32_t frame)
{
    const auto widen = [](std::int8_t& first, std::int8_t& end, int origin) {
        first = static_cast<std::int8_t>(std::min<int>(first, origin));
        end = static_cast<std::int8_t>(std::max<int>(end, origin + FrameSize));
    };
    SpanBytes& spans = spans_[cellIndex];
    widen(spans.FirstColumn, spans.EndColumn, ColumnOf(frame));
    widen(spans.FirstRow, spans.EndRow, RowOf(frame));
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
    const std::span<const std::int32_t> frames = FrameList();
    const auto slot = std::ranges::find(frames, pos) - frames.begin();
    if (slot < FramesEnd) {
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

void BoardModel::LoadPosition(
    std::span<const std::int32_t> frames, std::span<const std::int32_t> pieces)
{
    ResetPuzzle();
    for (const std::int32_t pos : FirstAtMost(frames, MaxFrameEntries))
        Frames[FramesEnd++] = pos;
    Frames[FramesEnd] = EndMark;
    for (const std::int32_t code : FirstAtMost(pieces, MaxPieceEntries))
        PushPiece(code);
    RebuildBoard(); // writes the end mark above the last piece
}

} // namespace kazoru
