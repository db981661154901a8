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

// While the solve runs, the solve button is hidden and the window shows the hourglass. Both
// come back however the solve ends, so the way out of the answer view stays open.
class SolveInProgress {
public:
    SolveInProgress(QWidget& window, QWidget& solveButton)
        : window_(window)
        , solveButton_(solveButton)
    {
        window_.setCursor(Qt::WaitCursor);
        solveButton_.hide();
    }

    ~SolveInProgress()
    {
        solveButton_.show();
        window_.unsetCursor();
    }

    SolveInProgress(const SolveInProgress&) = delete;
    SolveInProgress& operator=(const SolveInProgress&) = delete;

private:
    QWidget& window_;
    QWidget& solveButton_;
};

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
    SolveShowingTheWait();
    display_->PaintBoard();
}

// The solve holds the window until it ends, so the hidden buttons, the wait text and the
// hourglass are put on the screen first, without letting any input event through.
void TForm1::SolveShowingTheWait()
{
    const SolveInProgress solving(*this, *BAuto);
    Panel2->repaint();
    StatusBar1->repaint();
    const SolveReport report = Solve(model_);
    StatusBar1->SetText(QString::fromStdString(report.StatusText));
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
