// SetCell: the one operation that changes a cell's digit.

#include "BoardModel.h"

#include <algorithm>

namespace kazoru {

// The row span of (col, row) is the union of the rows through the cell of every frame that
// contains it, and the column span likewise (MarkFrameCells finds them).
BoardModel::Spans BoardModel::SpansOf(int col, int row) const
{
    const SpanBytes& spans = spans_[CellIndexOf(col, row)];
    return { spans.FirstColumn, spans.EndColumn, spans.FirstRow, spans.EndRow };
}

// Adds delta to counter `digit` along both spans and in the box, and to all nine counters of
// the cell itself. A placement and its removal pass the same delta with opposite signs.
void BoardModel::AddToBlocks(int col, int row, int digit, int delta)
{
    const Spans spans = SpansOf(col, row);
    for (int c = spans.FirstColumn; c < spans.EndColumn; ++c)
        CellAt(c, row).Counter(digit) += delta;
    for (int r = spans.FirstRow; r < spans.EndRow; ++r)
        CellAt(col, r).Counter(digit) += delta;
    const int boxLeft = BoxOrigin(col);
    const int boxTop = BoxOrigin(row);
    for (int r = boxTop; r < boxTop + BoxSize; ++r) {
        for (int c = boxLeft; c < boxLeft + BoxSize; ++c)
            CellAt(c, r).Counter(digit) += delta;
    }
    for (std::uint8_t& counter : CellAt(col, row).Counters)
        counter += delta;
}

// Removes every copy of code above the nearest end mark, filling each gap with the newest
// entry. Copies below a solver checkpoint stay.
void BoardModel::RemovePieceAboveMark(std::int32_t code)
{
    for (int slot = PiecesTop - 1; Pieces[slot] != EndMark; --slot) {
        if (Pieces[slot] == code)
            Pieces[slot] = Pieces[--PiecesTop];
    }
}

void BoardModel::SetCell(int col, int row, int digit)
{
    Cell& cell = CellAt(col, row);
    const int value = cell.Value;
    if (digit != 0 && cell.Counter(digit) != 0)
        digit = value;
    if (value == OutsideValue || value == digit)
        return;

    const int cellIndex = CellIndexOf(col, row);
    if (value != 0) {
        AddToBlocks(col, row, value, -1);
        picture_->CopyGlyph(0, col, row);
        RemovePieceAboveMark(EncodePiece(value, cellIndex));
        cell.Value = 0;
        ++EmptyCount;
    }
    if (digit == 0)
        return;

    AddToBlocks(col, row, digit, +1);
    picture_->CopyGlyph(digit, col, row);
    PushPiece(EncodePiece(digit, cellIndex));
    cell.Value = static_cast<std::int8_t>(digit);
    --EmptyCount;
}

} // namespace kazoru
