#include "PageExport.h"

#include "PageDrawing.h"
#include "PageGeometry.h"
#include "SheetMapping.h"

#include <AtomicWrite.h>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <SystemCauses.h>
#include <Texts.h>
#include <cmath>

namespace kazoru {

namespace {

constexpr double InchesPerMetre = 1000.0 / MillimetresPerInch;
constexpr int PdfResolution = 1200;
constexpr int SvgUnitsPerMillimetre = 10;

std::string NativeName(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

void CheckDpi(int dpi)
{
    if (dpi >= MinimumExportDpi && dpi <= MaximumExportDpi)
        return;
    std::string message = texts::Format(texts::ExportBadResolution, std::to_string(dpi));
    message = texts::Format(message, std::to_string(MinimumExportDpi));
    throw ExportError(texts::Format(message, std::to_string(MaximumExportDpi)));
}

QByteArray PngDocument(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An empty document means the rendering failed; no page file is ever empty.
void WriteAtomically(const QString& path, const QByteArray& bytes)
{
    const std::string message = texts::Format(texts::ExportCannotWrite, NativeName(path));
    if (bytes.isEmpty())
        throw ExportError(message);
    if (const std::optional<storage::WriteFailure> failure = storage::WriteWholeFile(path, bytes))
        throw ExportError(texts::WithSystemCause(message, failure->Error));
}

} // namespace

std::optional<ExportFormat> ExportFormatOf(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"pdf")
        return ExportFormat::Pdf;
    if (extension == u"svg")
        return ExportFormat::Svg;
    if (extension == u"png")
        return ExportFormat::Png;
    return std::nullopt;
}

QString NumberedFileName(const QString& target, int number)
{
    const QString mark = QStringLiteral("-%1").arg(number);
    const qsizetype dot = target.lastIndexOf(u'.');
    if (dot <= target.lastIndexOf(u'/'))
        return target + mark;
    return QString(target).insert(dot, mark);
}

QStringList ExportFileNames(const QString& target, int pageCount)
{
    const std::optional<ExportFormat> format = ExportFormatOf(target);
    if (!format || pageCount < 1)
        return {};
    if (*format == ExportFormat::Pdf || pageCount == 1)
        return { target };
    QStringList names;
    for (int number = 1; number <= pageCount; ++number)
        names.append(NumberedFileName(target, number));
    return names;
}

QByteArray PdfDocument(std::span<const PageContent> pages)
{
    if (pages.empty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfResolution);
    writer.setTitle(pages.front().Title);
    writer.setPageLayout(PageLayoutOf(LayOutPage(pages.front())));
    return PrintPages(writer, pages) ? bytes : QByteArray();
}

QByteArray BookletPdf(std::span<const BookletSheet> sheets, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfResolution);
    writer.setTitle(title);
    writer.setPageLayout(PageLayoutOf(PageGeometry {}));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    for (std::size_t number = 0; number < sheets.size(); ++number) {
        if (number > 0 && !writer.newPage())
            return {};
        DrawSheet(painter, sheets[number], SheetRect(writer));
    }
    return painter.end() ? bytes : QByteArray();
}

QByteArray SvgDocument(const PageContent& page)
{
    const QSize size = (LayOutPage(page).PageMillimetres * SvgUnitsPerMillimetre).toSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(
        static_cast<int>(std::lround(SvgUnitsPerMillimetre * MillimetresPerInch)));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The generator writes the title into the document as it is given.
    generator.setTitle(page.Title.toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    DrawPage(painter, page, QRectF(QPointF(0, 0), size));
    painter.end();
    return bytes;
}

QImage PageImage(const PageContent& page, int dpi)
{
    CheckDpi(dpi);
    // The page at exactly dpi, which may reach a fraction of a pixel past the image's edge.
    const QSizeF sheet = LayOutPage(page).PageMillimetres / MillimetresPerInch * dpi;
    QImage image(sheet.toSize(), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * InchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPage(painter, page, QRectF(QPointF(0, 0), sheet));
    return image;
}

void ExportBooklet(
    const QString& target, std::span<const BookletSheet> sheets, const QString& title)
{
    if (ExportFormatOf(target) != ExportFormat::Pdf)
        throw ExportError(texts::Format(texts::BookletNotPdf, NativeName(target)));
    if (!sheets.empty())
        WriteAtomically(target, BookletPdf(sheets, title));
}

void ExportPages(const QString& target, std::span<const PageContent> pages, int dpi)
{
    const std::optional<ExportFormat> format = ExportFormatOf(target);
    if (!format)
        throw ExportError(texts::Format(texts::ExportUnknownFormat, NativeName(target)));
    if (*format == ExportFormat::Png)
        CheckDpi(dpi);
    if (*format == ExportFormat::Pdf) {
        if (!pages.empty())
            WriteAtomically(target, PdfDocument(pages));
        return;
    }
    const QStringList names = ExportFileNames(target, static_cast<int>(pages.size()));
    for (qsizetype number = 0; number < names.size(); ++number) {
        const PageContent& page = pages[number];
        WriteAtomically(names[number],
            *format == ExportFormat::Svg ? SvgDocument(page) : PngDocument(PageImage(page, dpi)));
    }
}

} // namespace kazoru
