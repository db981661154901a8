// Frame editing and the answer view.

#include "MainWindow.h"
#include "QtText.h"
#include "SolutionCommands.h"
#include "WaitDisplay.h"
#include "WorkOnCopies.h"
#include "WorkRunner.h"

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
        solving_.End();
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

// The solve runs on the runner's copy of the position; the board takes over the result as if
// the solve had run on it.
void TForm1::EnterAnswerView()
{
    runner_->Run<SolvedCopy>(
        Wait::Solve(ToQString(texts::SolvingWait)),
        [](BoardModel& position, BackgroundWork::Job& job) {
            return SolveCopy(position, job.CancelFlag());
        },
        [this](SolvedCopy& solved) {
            model_.TakeOver(solved.Model);
            StatusBar1->SetText(QString::fromStdString(solved.Report.StatusText));
            display_->PaintBoard();
        });
    model_.Mode |= AnswerViewMode;
}

// The rebuild replays the pieces below the solver's mark: the entered position comes back.
void TForm1::LeaveAnswerView()
{
    solutions_->AnswerViewLeft();
    model_.RebuildBoard();
    StatusBar1->SetText(QString());
    wait_->SetEditingControlsVisible(true);
    model_.Mode &= ~AnswerViewMode;
    display_->PaintBoard();
}

} // namespace kazoru
