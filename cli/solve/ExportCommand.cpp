#include "ExportCommand.h"

#include "BookletCommand.h"
#include "PageApplication.h"
#include "PuzzleInput.h"
#include "SolvedPages.h"

#include <CliTexts.h>
#include <ExitStatus.h>
#include <PageContent.h>
#include <QFile>
#include <QFileInfo>
#include <QtText.h>
#include <Texts.h>
#include <iostream>

namespace kazoru::cli {

namespace {

QString TitleOf(const SolveOptions& options)
{
    const ExportOptions& page = *options.Export;
    if (page.Title)
        return QString::fromLocal8Bit(page.Title->c_str());
    const std::string& file = options.Files.front();
    return file == StandardInputOperand
        ? QString()
        : QFileInfo(QFile::decodeName(file.c_str())).completeBaseName();
}

QString NumberedTitle(const QString& title, int number)
{
    const QString mark = QString::number(number);
    return title.isEmpty() ? mark : title + u' ' + mark;
}

std::vector<PageContent> Pages(const SolveOptions& options)
{
    PuzzleInput input(options.Files.front(), options.Shape);
    const QString title = TitleOf(options);
    std::vector<PageContent> pages;
    const PageKind kind = options.Export->Kind;
    while (std::optional<NamedPuzzle> puzzle = input.Next())
        pages.push_back(PageOf(SolveForPages(*puzzle, kind == PageKind::Solution), kind));
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].Title = pages.size() > 1 ? NumberedTitle(title, static_cast<int>(i) + 1) : title;
    return pages;
}

void WritePages(const SolveOptions& options)
{
    const ExportOptions& target = *options.Export;
    const QString path = QFile::decodeName(target.Target.c_str());
    if (target.PerPage != 0)
        ExportBooklet(path, BookletOf(options), TitleOf(options));
    else
        ExportPages(path, Pages(options), target.Dpi);
}

} // namespace

int RunExport(const SolveOptions& options)
{
    const PageApplication application;
    try {
        WritePages(options);
    } catch (const InputError& error) {
        std::cerr << error.what() << '\n';
        return ExitRefused;
    } catch (const ExportError& error) {
        std::cerr << error.what() << '\n';
        return ExitRefused;
    }
    return ExitSuccess;
}

} // namespace kazoru::cli
