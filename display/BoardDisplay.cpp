#include "BoardDisplay.h"

#include "BoardGeometry.h"
#include "GlyphSheet.h"

namespace kazoru {

namespace {

constexpr int CandidateTextLength = DigitCount + 1;

} // namespace

QString CandidateText(const Cell& cell)
{
    QString text(CandidateTextLength, u' ');
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if (cell.Counter(digit) == 0)
            text[digit] = QChar(u'0' + digit);
    }
    return text;
}

BoardDisplay::BoardDisplay(
    BoardModel& model, const BoardPicture& picture, ScreenImage& screen, StatusLine& status)
    : model_(model)
    , picture_(picture)
    , screen_(screen)
    , status_(status)
{
}

void BoardDisplay::PaintBoard()
{
    screen_.Draw(picture_.Image());
    for (const std::int32_t frame : model_.FrameList())
        screen_.FrameRect(FrameOutlineRect(frame), FrameOutlineColour);
    if (model_.Cursor == NoCursor)
        return;
    if ((model_.Mode & FrameEditingMode) != 0)
        ShowFrameCursor(model_.Cursor);
    else
        ShowCellCursor(model_.Cursor);
}

void BoardDisplay::ShowFrameCursor(int pos)
{
    model_.Cursor = pos;
    if (pos != NoCursor)
        screen_.FrameRect(FrameOutlineRect(pos), FrameCursorColour);
}

void BoardDisplay::HideFrameCursor(int pos)
{
    if (pos == NoCursor)
        return;
    model_.Cursor = NoCursor;
    PaintBoard();
}

void BoardDisplay::ShowCellCursor(int pos)
{
    model_.Cursor = pos;
    if (pos == NoCursor)
        return;
    const Cell& cell = model_.Board[pos];
    if (cell.Value == OutsideValue) {
        model_.Cursor = NoCursor;
        return;
    }
    status_.SetText(CandidateText(cell));
    screen_.CopyGlyph(HighlightStrip, cell.Value, ColumnOf(pos), RowOf(pos));
}

void BoardDisplay::HighlightCells(std::span<const std::int16_t> cells)
{
    for (const int index : cells) {
        if (index < 0 || index >= CellCount)
            continue;
        const int value = model_.Board[index].Value;
        if (value != OutsideValue)
            screen_.CopyGlyph(HighlightStrip, value, ColumnOf(index), RowOf(index));
    }
}

void BoardDisplay::HideCellCursor(int pos)
{
    status_.SetText(QString());
    model_.Cursor = NoCursor;
    if (pos == NoCursor)
        return;
    // An uncovered cell has no glyph of its own; its interior in the picture is blank.
    const int value = model_.Board[pos].Value;
    screen_.CopyGlyph(PlainStrip, value == OutsideValue ? 0 : value, ColumnOf(pos), RowOf(pos));
}

} // namespace kazoru
