#include "ExportCommand.h"

#include "PageApplication.h"
#include "PuzzleInput.h"
#include "PuzzleSolve.h"

#include <CliTexts.h>
#include <ExitStatus.h>
#include <PageContent.h>
#include <QFile>
#include <QFileInfo>
#include <QtText.h>
#include <StepText.h>
#include <Texts.h>
#include <algorithm>
#include <iostream>
#include <iterator>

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

// Solved as the pages ask: counted when a page shows a solution, graded when a label shows the
// grade.
SolvedPuzzle SolveForPages(const NamedPuzzle& puzzle, bool showsSolution, bool graded = false)
{
    return SolvePuzzle(puzzle, showsSolution ? SeveralSolutions : 0, DefaultThreads(), graded);
}

PageContent PageOf(const SolvedPuzzle& solved, PageKind kind)
{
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
    const PageKind kind = options.Export->Kind;
    while (std::optional<NamedPuzzle> puzzle = input.Next()) {
        pages.push_back(PageOf(SolveForPages(*puzzle, kind == PageKind::Solution), kind));
        pages.back().Title
            = input.Count() > 1 ? NumberedTitle(title, static_cast<int>(pages.size())) : title;
    }
    return pages;
}

// A booklet's puzzle: its number, then what a single page's footer says and the grade where
// the puzzle has one and it was asked for, as its label.
PageContent Labelled(PageContent page, int number, const SolvedPuzzle& solved)
{
    std::string label = std::to_string(number) + std::string(FooterSeparator);
    label += page.Footer.toStdString();
    if (solved.Path && solved.Path->Graded()) {
        label += FooterSeparator;
        label += texts::Format(texts::GradeLabel, logic::DifficultyText(solved.Path->Grade));
    }
    page.Title = ToQString(label);
    page.Footer.clear();
    return page;
}

// The puzzles of every file in order, numbered from 1, and after them their solutions.
std::vector<BookletSheet> Booklet(const SolveOptions& options)
{
    const ExportOptions& target = *options.Export;
    const bool solutions = target.AnswerPages || target.Kind == PageKind::Solution;
    std::vector<PageContent> puzzles;
    std::vector<PageContent> answers;
    for (const std::string& file : options.Files) {
        PuzzleInput input(file, options.Shape);
        while (std::optional<NamedPuzzle> puzzle = input.Next()) {
            const SolvedPuzzle solved = SolveForPages(*puzzle, solutions, options.Grade);
            const int number = static_cast<int>(puzzles.size()) + 1;
            puzzles.push_back(Labelled(PageOf(solved, target.Kind), number, solved));
            if (target.AnswerPages)
                answers.push_back(Labelled(PageOf(solved, PageKind::Solution), number, solved));
        }
    }
    std::vector<BookletSheet> sheets = FillSheets(puzzles, target.PerPage);
    std::ranges::move(
        FillSheets(answers, AnswersPerPage(target.PerPage)), std::back_inserter(sheets));
    NumberSheets(sheets);
    return sheets;
}

void WritePages(const SolveOptions& options)
{
    const ExportOptions& target = *options.Export;
    const QString path = QFile::decodeName(target.Target.c_str());
    if (target.PerPage != 0)
        ExportBooklet(path, Booklet(options), TitleOf(options));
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
