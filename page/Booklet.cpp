#include "Booklet.h"

#include "PageGeometry.h"
#include "PageGrid.h"
#include "PageText.h"
#include "SheetMapping.h"

#include <QPageSize>
#include <QtText.h>
#include <Texts.h>
#include <algorithm>

namespace kazoru {

namespace {

constexpr SlotGrid KnownSlots[] = { { 1, 1 }, { 1, 2 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 3, 4 } };

QSizeF PortraitA4()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
}

// The page inside its margins, less the footer band.
QRectF SlotArea()
{
    const QSizeF page = PortraitA4();
    return { PageMarginMillimetres, PageMarginMillimetres, page.width() - 2 * PageMarginMillimetres,
        page.height() - 2 * PageMarginMillimetres - FooterBandMillimetres };
}

QRectF FooterRect()
{
    const QRectF area = SlotArea();
    return { area.left(), area.bottom(), area.width(), FooterBandMillimetres };
}

// The label and the grid, together as large as the slot allows and centred in it.
struct SlotPlacement {
    QRectF Label;
    QRectF Grid;
    double CellMillimetres = 0.0;
};

SlotPlacement PlaceInSlot(const QRectF& slot, const QRect& cells)
{
    const QRectF inner = slot.adjusted(SlotGapMillimetres / 2, SlotGapMillimetres / 2,
        -SlotGapMillimetres / 2, -SlotGapMillimetres / 2);
    const double gridHeight = inner.height() - LabelBandMillimetres;
    SlotPlacement placement;
    placement.CellMillimetres
        = std::min(inner.width() / cells.width(), gridHeight / cells.height());
    const QSizeF grid = QSizeF(cells.size()) * placement.CellMillimetres;
    const double top = inner.top() + (gridHeight - grid.height()) / 2;
    placement.Label = QRectF(inner.left(), top, inner.width(), LabelBandMillimetres);
    placement.Grid = QRectF(
        QPointF(inner.left() + (inner.width() - grid.width()) / 2, placement.Label.bottom()), grid);
    return placement;
}

void DrawPuzzle(
    QPainter& painter, const PageContent& puzzle, const QRectF& slot, const SheetMapping& mapping)
{
    const QRect cells = CoveredBounds(puzzle.Frames);
    if (cells.isEmpty())
        return;
    const SlotPlacement placement = PlaceInSlot(slot, cells);
    const GridPlacement grid { cells, mapping.Map(placement.Grid.topLeft()),
        placement.CellMillimetres * mapping.UnitsPerMillimetre };
    // DrawGrid takes its pen widths from the mapping alone.
    SheetMapping lines = mapping;
    lines.UnitsPerMillimetre
        *= std::min(1.0, placement.CellMillimetres / FullLinesPitchMillimetres);
    DrawGrid(painter, grid, lines, puzzle);
    DrawDigits(painter, grid, puzzle);
    DrawCentredText(painter, mapping.Map(placement.Label), puzzle.Title,
        PageFont(LabelSizeMillimetres * mapping.UnitsPerMillimetre, QFont::Bold), TitleColour);
}

} // namespace

SlotGrid SlotsFor(int perPage)
{
    for (const SlotGrid& slots : KnownSlots) {
        if (slots.Columns * slots.Rows >= perPage)
            return slots;
    }
    return std::end(KnownSlots)[-1];
}

std::vector<BookletSheet> FillSheets(std::span<const PageContent> puzzles, int perPage)
{
    const SlotGrid slots = SlotsFor(perPage);
    const std::size_t size
        = static_cast<std::size_t>(std::min(perPage, slots.Columns * slots.Rows));
    std::vector<BookletSheet> sheets;
    for (std::size_t first = 0; first < puzzles.size(); first += size) {
        const auto begin = puzzles.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end
            = puzzles.begin() + static_cast<std::ptrdiff_t>(std::min(first + size, puzzles.size()));
        sheets.push_back({ std::vector<PageContent>(begin, end), perPage, QString() });
    }
    return sheets;
}

void NumberSheets(std::span<BookletSheet> sheets)
{
    const std::string count = std::to_string(sheets.size());
    for (std::size_t number = 1; number <= sheets.size(); ++number) {
        const std::string footer = texts::Format(texts::PageNumberFooter, std::to_string(number));
        sheets[number - 1].Footer = ToQString(texts::Format(footer, count));
    }
}

QRectF SlotRect(const SlotGrid& slots, int index)
{
    const QRectF area = SlotArea();
    const QSizeF size(area.width() / slots.Columns, area.height() / slots.Rows);
    const QPointF corner(area.left() + index % slots.Columns * size.width(),
        area.top() + index / slots.Columns * size.height());
    return { corner, size };
}

void DrawSheet(QPainter& painter, const BookletSheet& booklet, const QRectF& sheet)
{
    const SheetMapping mapping = FitPage(PortraitA4(), sheet);
    const SlotGrid slots = SlotsFor(booklet.PerPage);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
        | QPainter::VerticalSubpixelPositioning);
    for (std::size_t index = 0; index < booklet.Puzzles.size(); ++index)
        DrawPuzzle(
            painter, booklet.Puzzles[index], SlotRect(slots, static_cast<int>(index)), mapping);
    DrawCentredText(painter, mapping.Map(FooterRect()), booklet.Footer,
        PageFont(FooterSizeMillimetres * mapping.UnitsPerMillimetre, QFont::Normal), FooterColour);
    painter.restore();
}

} // namespace kazoru
