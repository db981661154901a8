#include "ExportCommand.h"

#include "PuzzleInput.h"
#include "PuzzleSolve.h"

#include <CliTexts.h>
#include <ExitStatus.h>
#include <PageContent.h>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtText.h>
#include <Texts.h>
#include <iostream>

namespace kazoru::cli {

namespace {

constexpr int SeveralSolutions = 2; // the count that tells one solution from several
constexpr std::string_view FooterSeparator = "  "; // as the status line sets the level apart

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

// The puzzle's givens alone.
void KeepGivens(PageContent& page)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!page.Givens[cell] && page.Values[cell] != OutsideValue)
            page.Values[cell] = 0;
    }
}

std::string LevelFooter(const SolvedPuzzle& solved)
{
    return texts::Format(texts::LevelFooter, std::to_string(solved.Model.Level));
}

// The solution on the page and the footer that goes with it; the givens alone when there is
// none.
std::string PutSolution(const SolvedPuzzle& solved, PageContent& page)
{
    const SolutionCount& count = *solved.Count;
    if (count.Found == 0) {
        KeepGivens(page);
        return std::string(texts::NoSolutionFooter);
    }
    for (const std::int32_t code : count.Solution)
        page.Values[PieceCell(code)] = static_cast<std::int8_t>(PieceDigit(code));
    if (count.Found < SeveralSolutions)
        return LevelFooter(solved);
    return LevelFooter(solved) + std::string(FooterSeparator)
        + std::string(texts::SeveralSolutionsFooter);
}

PageContent PageOf(const NamedPuzzle& puzzle, PageKind kind)
{
    const SolvedPuzzle solved
        = SolvePuzzle(puzzle, kind == PageKind::Solution ? SeveralSolutions : 0, DefaultThreads());
    PageContent page = PageContentOf(solved.Model);
    std::string footer = LevelFooter(solved);
    if (kind == PageKind::Puzzle)
        KeepGivens(page);
    else if (kind == PageKind::Solution)
        footer = PutSolution(solved, page);
    page.Footer = ToQString(footer);
    return page;
}

std::vector<PageContent> Pages(const SolveOptions& options)
{
    PuzzleInput input(options.Files.front(), options.Shape);
    const QString title = TitleOf(options);
    std::vector<PageContent> pages;
    while (std::optional<NamedPuzzle> puzzle = input.Next())
        pages.push_back(PageOf(*puzzle, options.Export->Kind));
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].Title = pages.size() > 1 ? NumberedTitle(title, static_cast<int>(i) + 1) : title;
    return pages;
}

} // namespace

int RunExport(const SolveOptions& options)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string programName(tooltexts::SolveTool); // Qt reads none of our arguments
    int qtArgumentCount = 1;
    char* qtArguments[] = { programName.data(), nullptr };
    const QGuiApplication application(qtArgumentCount, qtArguments);
    try {
        const ExportOptions& target = *options.Export;
        ExportPages(QFile::decodeName(target.Target.c_str()), Pages(options), target.Dpi);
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
