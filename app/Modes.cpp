// Frame editing and the answer view.

#include "MainWindow.h"
#include "QtText.h"
#include "WorkOnCopies.h"

#include <QFrame>
#include <QPushButton>
#include <Texts.h>

namespace kazoru {

void TForm1::BWakuClick()
{
    if (InFrameEditing()) {
        display_->HideFrameCursor(model_.Cursor);
        model_.Mode &= ~FrameEditingMode;
        StatusBar1->SetText(QString());
    } else {
        display_->HideCellCursor(model_.Cursor);
        model_.Mode |= FrameEditingMode;
        StatusBar1->SetText(ToQString(texts::FrameEditingRequest));
    }
}

void TForm1::BAutoClick()
{
    if (InAnswerView())
        LeaveAnswerView();
    else
        EnterAnswerView();
}

void TForm1::EnterAnswerView()
{
    BeginWork(texts::SolvingWait);
    model_.Mode |= AnswerViewMode;
    StartSolve();
}

// Frame editing ends and the cursor goes; the editing controls hide until the work has ended,
// so that nothing changes the position that the work's copy came from.
void TForm1::BeginWork(std::string_view waitText)
{
    if (InFrameEditing()) {
        display_->HideFrameCursor(model_.Cursor);
        model_.Mode &= ~FrameEditingMode;
    } else {
        display_->HideCellCursor(model_.Cursor);
    }
    SetEditingControlsVisible(false);
    StatusBar1->SetText(ToQString(waitText));
    ShowWorkWait(true);
}

// The editing controls come back unless the work left the window in the answer view.
void TForm1::EndWork()
{
    ShowWorkWait(false);
    SetEditingControlsVisible(!InAnswerView());
}

// While work runs, the solve button is hidden and the window shows the hourglass. Both come
// back however the work ends, with the focus on the button, the way out of the answer view.
void TForm1::ShowWorkWait(bool waiting)
{
    if (waiting) {
        setCursor(Qt::WaitCursor);
        BAuto->hide();
    } else {
        BAuto->show();
        unsetCursor();
        BAuto->setFocus();
    }
}

// The solve runs on its own copy of the position; the board takes over the result as if the
// solve had run on it.
void TForm1::StartSolve()
{
    RunInBackground<SolvedCopy>(
        [position = model_](
            BackgroundWork::Job& job) { return SolveCopy(position, job.CancelFlag()); },
        [this](SolvedCopy& solved) {
            model_.TakeOver(solved.Model);
            StatusBar1->SetText(QString::fromStdString(solved.Report.StatusText));
            display_->PaintBoard();
        });
}

// Back to the entered position, which work on a copy never touched.
void TForm1::ReturnFromCancelledWork()
{
    ShowWorkWait(false);
    LeaveAnswerView();
    StatusBar1->SetText(ToQString(texts::WorkCancelled));
}

// The rebuild replays the pieces below the solver's mark: the entered position comes back.
void TForm1::LeaveAnswerView()
{
    severalSolutionsShown_ = false;
    model_.RebuildBoard();
    StatusBar1->SetText(QString());
    SetEditingControlsVisible(true);
    model_.Mode &= ~AnswerViewMode;
    display_->PaintBoard();
}

void TForm1::SetEditingControlsVisible(bool visible)
{
    for (QWidget* control : editingControls_)
        control->setVisible(visible);
}

} // namespace kazoru
