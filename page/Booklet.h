#pragma once

// Booklets: many puzzles on shared A4 pages, in order, row by row, each under a label line
// (its number and level), and the page number in the footer band. The grids are drawn as a
// single page draws them (PageGrid.h, PageText.h): the same lines and fonts, each cropped to
// its covered cells and as large as its slot allows; only the lines of small grids are thinner.
//
//   +--------------- A4 portrait, 10 mm margins ---------------+
//   |        label              |        label                 |
//   |        grid               |        grid                  |
//   |---------------------------+------------------------------|
//   |        label              |        label                 |   slots: SlotGrid, each
//   |        grid               |        grid                  |   SlotGapMillimetres apart
//   |                footer band: "page / pages"               |
//   +----------------------------------------------------------+

#include "PageContent.h"

#include <QPainter>
#include <QRectF>
#include <span>
#include <vector>

namespace kazoru {

inline constexpr int BookletSizes[] = { 1, 2, 4, 6 }; // puzzles per page a user may ask for
inline constexpr double SlotGapMillimetres = 8.0;
inline constexpr double LabelBandMillimetres = 8.0;
inline constexpr double LabelSizeMillimetres = 4.5;
// Grids with smaller cells get their lines thinner in proportion, so that the cells stay open.
inline constexpr double FullLinesPitchMillimetres = 8.0;

struct SlotGrid {
    int Columns = 1;
    int Rows = 1;
};

// How perPage slots share a portrait page: 1 1x1, 2 1x2, 4 2x2, 6 2x3, 8 2x4, 12 3x4; other
// counts the nearest layout with at least that many slots.
SlotGrid SlotsFor(int perPage);

// Answer pages hold twice as many, smaller.
inline int AnswersPerPage(int perPage)
{
    return 2 * perPage;
}

struct BookletSheet {
    std::vector<PageContent> Puzzles; // at most SlotsFor(PerPage); each Title is its label
    int PerPage = 1;
    QString Footer; // the page number
};

// puzzles on sheets of perPage each (the last may hold fewer), in order.
std::vector<BookletSheet> FillSheets(std::span<const PageContent> puzzles, int perPage);
// Footers "1 / N" .. "N / N" for the sheets in order.
void NumberSheets(std::span<BookletSheet> sheets);

// Where the slot of the index-th puzzle lies on the page, in millimetres.
QRectF SlotRect(const SlotGrid& slots, int index);

// sheet: the whole sheet of paper in the painter's coordinates, as for DrawPage.
void DrawSheet(QPainter& painter, const BookletSheet& booklet, const QRectF& sheet);

} // namespace kazoru
