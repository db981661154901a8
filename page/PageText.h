#pragma once

// The text of a page, in a sans-serif from the installed fonts (Noto Sans CJK JP, which also
// carries the Japanese of titles and footers): digits centred on their ink in their cells,
// givens in black and answer digits in a lighter blue, a bold title centred in its band and a
// small grey footer. Needs a QGuiApplication.

#include "PageContent.h"
#include "PageGeometry.h"
#include "PageGrid.h"
#include "SheetMapping.h"

#include <QPainter>
#include <QRgb>

namespace kazoru {

inline constexpr QRgb GivenColour = qRgb(0, 0, 0);
inline constexpr QRgb AnswerColour = qRgb(40, 90, 170);
inline constexpr QRgb TitleColour = qRgb(0, 0, 0);
inline constexpr QRgb FooterColour = qRgb(90, 90, 90);

// Font sizes: digits relative to the cell pitch, the others in millimetres (em size).
inline constexpr double DigitSizeToPitch = 0.72;
inline constexpr double TitleSizeMillimetres = 6.5;
inline constexpr double FooterSizeMillimetres = 4.2;

// The page's sans-serif at pixelSize, unhinted so that text lies alike on every device.
QFont PageFont(double pixelSize, QFont::Weight weight);
// One line of text centred in box, cut with an ellipsis where it is wider.
void DrawCentredText(
    QPainter& painter, const QRectF& box, const QString& text, const QFont& font, QRgb colour);

void DrawDigits(QPainter& painter, const GridPlacement& grid, const PageContent& page);
void DrawTitleAndFooter(QPainter& painter, const PageGeometry& geometry,
    const SheetMapping& mapping, const PageContent& page);

} // namespace kazoru
