#include "BookletCommand.h"

#include "PuzzleInput.h"
#include "SolvedPages.h"

#include <QtText.h>
#include <StepText.h>
#include <Texts.h>
#include <algorithm>
#include <iterator>

namespace kazoru::cli {

namespace {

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

} // namespace

// The puzzles of every file in order, numbered from 1, and after them their solutions.
std::vector<BookletSheet> BookletOf(const SolveOptions& options)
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

} // namespace kazoru::cli
