#include "SolvedPages.h"

#include <QtText.h>
#include <Texts.h>

namespace kazoru::cli {

namespace {

constexpr int SeveralSolutions = 2; // the count that tells one solution from several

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

} // namespace

SolvedPuzzle SolveForPages(const NamedPuzzle& puzzle, bool showsSolution, bool graded)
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

} // namespace kazoru::cli
