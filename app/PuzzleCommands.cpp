// The puzzle menu: the complete search on the entered position, on the background runner.

#include "MainWindow.h"
#include "QtText.h"
#include "WorkOnCopies.h"

#include <Texts.h>

namespace kazoru {

namespace {

std::string_view VerdictText(int count)
{
    if (count == 0)
        return texts::NoSolution;
    return count == 1 ? texts::OneSolution : texts::SeveralSolutions;
}

} // namespace

void TForm1::CheckClick()
{
    BeginWork(texts::SearchingWait);
    RunInBackground<SearchResult>(
        [position = model_](
            BackgroundWork::Job& job) { return CountEnteredSolutions(position, job.CancelFlag()); },
        [this](SearchResult& result) { ShowSolutionCount(result); });
}

// The differing cells stay highlighted while the box is up, and until the next repaint.
void TForm1::ShowSolutionCount(const SearchResult& result)
{
    StatusBar1->SetText(QString());
    display_->HighlightCells(result.DifferingCells);
    dialogs_.Inform(ApplicationTitle(), ToQString(VerdictText(result.Count)));
}

// The search runs in the answer view, as the rating solve does, and leaves it when there is
// nothing to show.
void TForm1::CompleteAnswerClick()
{
    BeginWork(texts::SearchingWait);
    model_.Mode |= AnswerViewMode;
    RunInBackground<CompleteAnswer>(
        [position = model_](
            BackgroundWork::Job& job) { return CompleteAnswerCopy(position, job.CancelFlag()); },
        [this](CompleteAnswer& answer) { ShowCompleteAnswer(answer); });
}

void TForm1::ShowCompleteAnswer(const CompleteAnswer& answer)
{
    if (answer.Result.Count == 0) {
        LeaveAnswerView();
        dialogs_.Inform(ApplicationTitle(), ToQString(texts::NoSolution));
        return;
    }
    model_.TakeOver(answer.Model);
    severalSolutionsShown_ = answer.Result.Count > 1;
    StatusBar1->SetText(ToQString(
        severalSolutionsShown_ ? texts::SeveralSolutionsShown : texts::CompleteAnswerShown));
    display_->PaintBoard();
}

} // namespace kazoru
