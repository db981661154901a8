#include "BoardDrawing.h"

#include "BoardGeometry.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kazoru {

namespace {

// Digits fill most of the interior; pencil marks most of a ninth of it.
constexpr double DigitHeight = 0.8;
constexpr double NoteHeight = 0.9;
constexpr int NotesPerSide = 3;
// A pencil mark too small for a digit: a dot this part of the mark's place.
constexpr int NoteDotDivisor = 3;

QFont DigitFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixels));
    font.setWeight(QFont::Bold);
    return font;
}

QString DigitText(int digit)
{
    return QString(QChar(u'0' + digit));
}

bool Contains(const std::vector<int>& cells, int cell)
{
    return std::ranges::find(cells, cell) != cells.end();
}

bool Contains(const std::vector<CellDigit>& digits, int cell, int digit)
{
    return std::ranges::any_of(
        digits, [&](const CellDigit& entry) { return entry.Cell == cell && entry.Digit == digit; });
}

} // namespace

BoardDrawing::BoardDrawing(const BoardScene& scene, double scale)
    : scene_(scene)
    , scale_(scale)
    , lineWidth_(std::max(1, static_cast<int>(std::lround(scale))))
{
    const int interior = CellInterior(0, 0).width();
    digitFont_ = DigitFont(static_cast<int>(interior * DigitHeight));
    noteFont_ = DigitFont(static_cast<int>(interior * NoteHeight / NotesPerSide));
}

int BoardDrawing::Pixel(int picturePixel) const
{
    return static_cast<int>(std::lround(picturePixel * scale_));
}

QSize BoardDrawing::Size() const
{
    return QSize(Pixel(PicturePixels), Pixel(PicturePixels));
}

QRect BoardDrawing::CellInterior(int col, int row) const
{
    const int left = Pixel(GridLinePixel(col)) + lineWidth_;
    const int top = Pixel(GridLinePixel(row)) + lineWidth_;
    return QRect(QPoint(left, top),
        QPoint(Pixel(GridLinePixel(col + 1)) - 1, Pixel(GridLinePixel(row + 1)) - 1));
}

void BoardDrawing::Draw(QPainter& painter, const QRect& area) const
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, QColor(BackgroundColour));
    DrawGrid(painter);
    DrawCells(painter, area);
    for (const std::int32_t frame : scene_.Model.FrameList())
        DrawFrameOutline(painter, frame, QColor(FrameOutlineColour));
    DrawHintUnits(painter);
    DrawMarks(painter);
    const BoardModel& model = scene_.Model;
    if ((model.Mode & FrameEditingMode) != 0 && model.Cursor != NoCursor)
        DrawFrameOutline(painter, model.Cursor, QColor(FrameCursorColour));
    painter.restore();
}

// Thin lines first, so that box lines win where they cross.
void BoardDrawing::DrawGrid(QPainter& painter) const
{
    const int start = Pixel(MarginPixels);
    const int length = Pixel(GridLinePixel(FieldSize)) + lineWidth_ - start;
    for (const bool boxLines : { false, true }) {
        const QColor colour(boxLines ? BoxLineColour : ThinLineColour);
        for (int line = 0; line < GridLineCount; ++line) {
            if ((line % BoxSize == 0) != boxLines)
                continue;
            const int at = Pixel(GridLinePixel(line));
            painter.fillRect(at, start, lineWidth_, length, colour);
            painter.fillRect(start, at, length, lineWidth_, colour);
        }
    }
}

// Only the cells that reach into area, give or take one.
void BoardDrawing::DrawCells(QPainter& painter, const QRect& area) const
{
    const auto cellAt = [this](int pixel) {
        const int cell = static_cast<int>((pixel / scale_ - MarginPixels) / CellPixels);
        return std::clamp(cell, 0, FieldSize - 1);
    };
    const int lastCol = std::min(cellAt(area.right()) + 1, FieldSize - 1);
    const int lastRow = std::min(cellAt(area.bottom()) + 1, FieldSize - 1);
    for (int row = std::max(cellAt(area.top()) - 1, 0); row <= lastRow; ++row) {
        for (int col = std::max(cellAt(area.left()) - 1, 0); col <= lastCol; ++col)
            DrawCell(painter, CellIndexOf(col, row));
    }
}

void BoardDrawing::DrawCell(QPainter& painter, int cell) const
{
    const int value = scene_.Model.Board[cell].Value;
    if (value == OutsideValue)
        return;
    const QRect interior = CellInterior(ColumnOf(cell), RowOf(cell));
    if (HasCellCursor(cell))
        painter.fillRect(interior, QColor(HighlightColour));
    else if (Contains(scene_.Overlay.HintCells, cell))
        painter.fillRect(interior, QColor(HintCellColour));
    if (value == 0) {
        DrawNotes(painter, cell, interior);
        return;
    }
    painter.drawImage(
        interior.topLeft(), Glyph(value, DigitColourOf(cell), digitFont_, interior.size()));
}

// The player's marks and the hint's digits among them.
void BoardDrawing::DrawNotes(QPainter& painter, int cell, const QRect& interior) const
{
    const std::vector<DigitBits>& notes = scene_.Overlay.Notes;
    const DigitBits marks = cell < static_cast<int>(notes.size()) ? notes[cell] : 0;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        const bool hinted = Contains(scene_.Overlay.Eliminations, cell, digit)
            || Contains(scene_.Overlay.Placements, cell, digit);
        if ((marks & (1 << (digit - 1))) == 0 && !hinted)
            continue;
        const int place = digit - 1;
        const int left = interior.left() + interior.width() * (place % NotesPerSide) / NotesPerSide;
        const int top = interior.top() + interior.height() * (place / NotesPerSide) / NotesPerSide;
        const int right
            = interior.left() + interior.width() * (place % NotesPerSide + 1) / NotesPerSide;
        const int bottom
            = interior.top() + interior.height() * (place / NotesPerSide + 1) / NotesPerSide;
        DrawNote(painter, QRect(left, top, right - left, bottom - top), digit,
            NoteColourOf(cell, digit));
    }
}

void BoardDrawing::DrawNote(QPainter& painter, const QRect& place, int digit, QColor colour) const
{
    if (place.width() * NotesPerSide >= NoteDigitMinimum) {
        painter.drawImage(place.topLeft(), Glyph(digit, colour, noteFont_, place.size()));
        return;
    }
    const int dot = std::max(1, place.width() / NoteDotDivisor);
    const QPoint centre = place.center();
    painter.fillRect(centre.x() - dot / 2, centre.y() - dot / 2, dot, dot, colour);
}

// A ring inside each marked cell; the cell cursor's glyph covers its cell's ring.
void BoardDrawing::DrawMarks(QPainter& painter) const
{
    for (const int cell : scene_.Marks) {
        if (HasCellCursor(cell))
            continue;
        const QRect interior = CellInterior(ColumnOf(cell), RowOf(cell));
        DrawOutline(painter, interior.left(), interior.top(), interior.right() + 1,
            interior.bottom() + 1, MarkPixels * lineWidth_, QColor(MarkColour));
    }
}

// On the unit's outer grid lines and inwards.
void BoardDrawing::DrawHintUnits(QPainter& painter) const
{
    for (const CellRect& unit : scene_.Overlay.HintUnits) {
        DrawOutline(painter, Pixel(GridLinePixel(unit.Left)), Pixel(GridLinePixel(unit.Top)),
            Pixel(GridLinePixel(unit.Right + 1)) + lineWidth_,
            Pixel(GridLinePixel(unit.Bottom + 1)) + lineWidth_, HintUnitPixels * lineWidth_,
            QColor(HintUnitColour));
    }
}

// A border width pixels wide inside the rectangle whose right and bottom are excluded.
void BoardDrawing::DrawOutline(
    QPainter& painter, int left, int top, int right, int bottom, int width, QColor colour) const
{
    const int across = right - left;
    const int down = bottom - top;
    painter.fillRect(left, top, across, width, colour);
    painter.fillRect(left, bottom - width, across, width, colour);
    painter.fillRect(left, top, width, down, colour);
    painter.fillRect(right - width, top, width, down, colour);
}

void BoardDrawing::DrawFrameOutline(QPainter& painter, int framePos, QColor colour) const
{
    const int col = ColumnOf(framePos);
    const int row = RowOf(framePos);
    DrawOutline(painter, Pixel(GridLinePixel(col)), Pixel(GridLinePixel(row)),
        Pixel(GridLinePixel(col + FrameSize)) + lineWidth_,
        Pixel(GridLinePixel(row + FrameSize)) + lineWidth_, lineWidth_, colour);
}

const QImage& BoardDrawing::Glyph(int digit, QColor colour, const QFont& font, QSize size) const
{
    const auto key
        = std::make_tuple(digit, colour.rgb(), font.pixelSize(), size.width(), size.height());
    auto [entry, added] = glyphs_.try_emplace(key);
    if (added) {
        QImage glyph(size, QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        QPainter painter(&glyph);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(glyph.rect(), Qt::AlignCenter, DigitText(digit));
        entry->second = glyph;
    }
    return entry->second;
}

QColor BoardDrawing::DigitColourOf(int cell) const
{
    if (scene_.Overlay.Wrong.test(cell))
        return QColor(WrongColour);
    return QColor(scene_.Overlay.Answers.test(cell) ? AnswerColour : DigitColour);
}

QColor BoardDrawing::NoteColourOf(int cell, int digit) const
{
    if (Contains(scene_.Overlay.Eliminations, cell, digit))
        return QColor(EliminationColour);
    if (Contains(scene_.Overlay.Placements, cell, digit))
        return QColor(PlacementColour);
    return QColor(NoteColour);
}

bool BoardDrawing::HasCellCursor(int cell) const
{
    return (scene_.Model.Mode & FrameEditingMode) == 0 && scene_.Model.Cursor == cell;
}

} // namespace kazoru
