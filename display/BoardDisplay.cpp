#include "BoardDisplay.h"

#include "BoardGeometry.h"
#include "GlyphSheet.h"

#include <algorithm>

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
    if (MarksHold()) {
        for (const int cell : marked_)
            DrawMark(cell);
    }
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

void BoardDisplay::MarkCells(std::span<const std::int16_t> cells)
{
    marked_.clear();
    for (const std::int16_t cell : cells) {
        if (cell >= 0 && cell < CellCount && model_.Board[cell].Value != OutsideValue)
            marked_.push_back(cell);
    }
    markedPosition_ = PositionKey();
    for (const int cell : marked_)
        DrawMark(cell);
}

void BoardDisplay::SetOverlay(const BoardOverlay& overlay)
{
    overlay_ = overlay;
    PaintBoard();
}

BoardScene BoardDisplay::Scene()
{
    if (!MarksHold())
        return BoardScene { model_, {}, overlay_ };
    return BoardScene { model_, marked_, overlay_ };
}

std::vector<std::int32_t> BoardDisplay::PositionKey() const
{
    std::vector<std::int32_t> key(model_.FrameList().begin(), model_.FrameList().end());
    key.push_back(EndMark);
    key.insert(key.end(), model_.Pieces.begin() + 1, model_.Pieces.begin() + model_.PiecesTop);
    return key;
}

// Once the position has changed, the marks are gone for good.
bool BoardDisplay::MarksHold()
{
    if (!marked_.empty() && PositionKey() != markedPosition_)
        marked_.clear();
    return !marked_.empty();
}

void BoardDisplay::DrawMark(int cell)
{
    const QRect interior = CellInteriorRect(ColumnOf(cell), RowOf(cell));
    for (int ring = 0; ring < MarkPixels; ++ring)
        screen_.FrameRect(interior.adjusted(ring, ring, -ring, -ring), MarkColour);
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
    if (MarksHold() && std::ranges::find(marked_, pos) != marked_.end())
        DrawMark(pos);
}

} // namespace kazoru
