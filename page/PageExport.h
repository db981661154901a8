#pragma once

// Page files: PDF (QPdfWriter, one page per puzzle), SVG (QSvgGenerator, sized in millimetres)
// and PNG (QImage, 300 dpi unless told), the format chosen by the file name's extension, in
// any case. PDF and SVG hold strokes and text only, never a bitmap.
//
// Every file is written atomically: rendered in memory, then saved as a whole (AtomicWrite.h),
// so a failure leaves no half-written file and an older file of that name as it was. Its
// message names the file and the system's reason. Needs a
// QGuiApplication (fonts); the offscreen platform will do.

#include "Booklet.h"
#include "PageContent.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace kazoru {

enum class ExportFormat { Pdf, Svg, Png };

inline constexpr int DefaultExportDpi = 300;
inline constexpr int MinimumExportDpi = 50;
inline constexpr int MaximumExportDpi = 1200; // an A4 page is then about 10000 x 14000 pixels

// what() is the UTF-8 message as the user sees it (texts::Export...).
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// By the extension .pdf, .svg or .png, in any case; nullopt for any other name.
std::optional<ExportFormat> ExportFormatOf(const QString& fileName);

// target with "-number" before its extension: OUT.svg, 2 -> OUT-2.svg.
QString NumberedFileName(const QString& target, int number);
// The files that ExportPages writes for pageCount pages: target alone for a PDF or for one
// page, else the numbered names from 1. Empty for an unknown format.
QStringList ExportFileNames(const QString& target, int pageCount);

// The documents in memory.
QByteArray PdfDocument(std::span<const PageContent> pages);
QByteArray SvgDocument(const PageContent& page);
// The page on white at dpi, which must lie within MinimumExportDpi .. MaximumExportDpi.
QImage PageImage(const PageContent& page, int dpi = DefaultExportDpi);

// Writes pages to target as ExportFileNames says, in order; the dpi only matters for PNG.
// Throws ExportError for an unknown format or a dpi out of range (before anything is written)
// and for a file that cannot be written; the files written before it stay. No pages, no files.
void ExportPages(
    const QString& target, std::span<const PageContent> pages, int dpi = DefaultExportDpi);

// A booklet as one PDF of portrait A4 pages, titled title; written as ExportPages writes.
// Throws ExportError for a target that is not a PDF (before anything is written) and for a file
// that cannot be written. No sheets, no file.
QByteArray BookletPdf(std::span<const BookletSheet> sheets, const QString& title);
void ExportBooklet(
    const QString& target, std::span<const BookletSheet> sheets, const QString& title);

} // namespace kazoru
