// Frame editing and the answer view.

#include "MainWindow.h"
#include "QtText.h"

#include <QFrame>
#include <QPushButton>
#include <Solver.h>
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

namespace {

// The solve's copy of the position draws nowhere; the board draws what it takes over.
NullPictureSink DetachedPicture;

struct SolvedCopy {
    BoardModel Model;
    SolveReport Report;
};

// On the work's thread. The rating search cannot be stopped halfway: a cancelled solve runs to
// its end on its copy, and its result is dropped.
SolvedCopy SolveCopy(const BoardModel& position)
{
    SolvedCopy solved { position, {} };
    solved.Model.SetPicture(DetachedPicture);
    solved.Report = Solve(solved.Model);
    return solved;
}

} // namespace

void TForm1::EnterAnswerView()
{
    if (InFrameEditing()) {
        display_->HideFrameCursor(model_.Cursor);
        model_.Mode &= ~FrameEditingMode;
    } else {
        display_->HideCellCursor(model_.Cursor);
    }
    model_.Mode |= AnswerViewMode;
    SetEditingControlsVisible(false);
    StatusBar1->SetText(ToQString(texts::SolvingWait));
    ShowWorkWait(true);
    StartSolve();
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
    work_.Start<SolvedCopy>(
        [position = model_](BackgroundWork::Job&) { return SolveCopy(position); },
        [this](BackgroundWork::Outcome<SolvedCopy>& outcome) {
            RunHandler([this, &outcome] {
                ShowWorkWait(false);
                const SolvedCopy& solved = outcome.Get();
                model_.TakeOver(solved.Model);
                StatusBar1->SetText(QString::fromStdString(solved.Report.StatusText));
                display_->PaintBoard();
            });
        },
        [this] { RunHandler([this] { ReturnFromCancelledWork(); }); });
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
