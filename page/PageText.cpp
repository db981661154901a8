#include "PageText.h"

#include <QFontMetricsF>
#include <QStringList>
#include <array>
#include <cmath>

namespace kazoru {

namespace {

QString DigitText(int digit)
{
    return QString(QChar(u'0' + digit));
}

// Per digit, the offset from the text origin to the centre of its ink.
std::array<QPointF, DigitCount + 1> InkCentres(const QFont& font, QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    std::array<QPointF, DigitCount + 1> centres {};
    for (int digit = 1; digit <= DigitCount; ++digit)
        centres[digit] = metrics.tightBoundingRect(DigitText(digit)).center();
    return centres;
}

} // namespace

QFont PageFont(double pixelSize, QFont::Weight weight)
{
    QFont font(QStringList { QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans") });
    font.setStyleHint(QFont::SansSerif);
    // Unhinted outlines keep the text in the same place on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(weight);
    return font;
}

void DrawCentredText(
    QPainter& painter, const QRectF& box, const QString& text, const QFont& font, QRgb colour)
{
    if (text.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(QColor(colour));
    const QString fitted
        = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignCenter, fitted);
}

void DrawDigits(QPainter& painter, const GridPlacement& grid, const PageContent& page)
{
    const CellSet covered = CoveredCells(page.Frames);
    const QFont font = PageFont(grid.Pitch * DigitSizeToPitch, QFont::Normal);
    const auto inkCentres = InkCentres(font, painter.device());
    painter.setFont(font);
    for (int index = 0; index < CellCount; ++index) {
        const int digit = page.Values[index];
        if (!covered.test(index) || digit < 1 || digit > DigitCount)
            continue;
        painter.setPen(QColor(page.Givens.test(index) ? GivenColour : AnswerColour));
        const QPointF centre = grid.CellCentre(ColumnOf(index), RowOf(index));
        painter.drawText(centre - inkCentres[digit], DigitText(digit));
    }
}

void DrawTitleAndFooter(QPainter& painter, const PageGeometry& geometry,
    const SheetMapping& mapping, const PageContent& page)
{
    const double units = mapping.UnitsPerMillimetre;
    DrawCentredText(painter, mapping.Map(geometry.Title), page.Title,
        PageFont(TitleSizeMillimetres * units, QFont::Bold), TitleColour);
    DrawCentredText(painter, mapping.Map(geometry.Footer), page.Footer,
        PageFont(FooterSizeMillimetres * units, QFont::Normal), FooterColour);
}

} // namespace kazoru
