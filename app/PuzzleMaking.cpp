// 問題を作成: a new puzzle for the current frames, made in the background on a copy of the
// frames and taken over as one undo step.

#include "MainWindow.h"
#include "QtText.h"

#include <LayoutCheck.h>
#include <PuzzleLists.h>
#include <QFrame>
#include <QThread>
#include <Texts.h>
#include <algorithm>

namespace kazoru {

namespace {

// On the work's thread. Progress counts the tries of the puzzle.
maker::MadePuzzle MakeForFrames(std::span<const std::int32_t> frames,
    const maker::MakeSettings& settings, BackgroundWork::Job& job)
{
    maker::MakeControl control;
    control.Threads = std::max(1, QThread::idealThreadCount());
    control.Cancel = &job.CancelFlag();
    control.Progress = [&job, tries = settings.Tries](const maker::MakeProgress& progress) {
        job.ReportProgress(std::min(progress.TriesDone + 1, tries), tries);
    };
    return maker::MakePuzzle(frames, settings, control);
}

QString CountText(std::string_view pattern, int count)
{
    return QString::fromStdString(texts::Format(pattern, std::to_string(count)));
}

} // namespace

// No frames: nothing to fill, and nothing asked. The layout is checked once the symmetry is
// known; the entered digits are only cleared with consent.
void TForm1::MakePuzzleClick()
{
    if (model_.FramesEnd == 0) {
        dialogs_.Inform(ApplicationTitle(), ToQString(texts::NoFrames));
        return;
    }
    maker::MakeSettings settings = makeSettings_;
    if (!dialogs_.ChooseMakeSettings(settings))
        return;
    const maker::LayoutProblem problem = maker::CheckLayout(model_.FrameList(), settings.Symmetric);
    if (problem != maker::LayoutProblem::None) {
        dialogs_.Inform(ApplicationTitle(), ToQString(maker::LayoutProblemText(problem)));
        return;
    }
    if (!storage::PuzzleListsOf(model_).Pieces.empty() && !ConfirmClearing())
        return;
    makeSettings_ = settings;
    StartMaking();
}

void TForm1::StartMaking()
{
    ShowMakerWait(true);
    ShowMakerProgress(1, makeSettings_.Tries); // the first try runs
    const std::vector<std::int32_t> frames(model_.FrameList().begin(), model_.FrameList().end());
    work_.Start<maker::MadePuzzle>(
        [frames, settings = makeSettings_](
            BackgroundWork::Job& job) { return MakeForFrames(frames, settings, job); },
        [this, frames](BackgroundWork::Outcome<maker::MadePuzzle>& outcome) {
            RunHandler([this, &frames, &outcome] {
                ShowMakerWait(false);
                TakeMadePuzzle(frames, outcome.Get());
            });
        },
        [this] {
            RunHandler([this] {
                ShowMakerWait(false);
                StatusBar1->SetText(ToQString(texts::WorkCancelled));
            });
        });
}

// Work cancelled never gets here: its result is dropped.
void TForm1::TakeMadePuzzle(const std::vector<std::int32_t>& frames, const maker::MadePuzzle& made)
{
    StatusBar1->SetText(QString());
    if (made.Status == maker::MakeStatus::NoSolution) {
        dialogs_.Inform(ApplicationTitle(),
            ToQString(maker::LayoutProblemText(maker::LayoutProblem::NoSolution)));
    } else if (made.Status != maker::MakeStatus::Made) {
        dialogs_.Inform(ApplicationTitle(), CountText(texts::MakerTriesUsedUp, made.Tries));
    } else {
        AsStep(ToQString(texts::MakePuzzleStep), [&] { ShowPosition({ frames, made.Givens }); });
        StatusBar1->SetText(CountText(texts::MakerMade, made.Rating.Level));
        ++makeSettings_.Seed; // the next puzzle is a new one
    }
}

// While the maker works on its copy the position must stay as it is: the buttons and the board
// take no input; the view still scrolls.
void TForm1::ShowMakerWait(bool waiting)
{
    if (waiting)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    Panel2->setEnabled(!waiting);
    PaintBox1->setEnabled(!waiting);
}

// Only the maker reports progress.
void TForm1::ShowMakerProgress(int done, int total)
{
    const std::string tries = texts::Format(texts::MakerProgress, std::to_string(done));
    StatusBar1->SetText(QString::fromStdString(texts::Format(tries, std::to_string(total))));
}

} // namespace kazoru
