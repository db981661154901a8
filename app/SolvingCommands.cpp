#include "SolvingCommands.h"

#include "Dialogs.h"
#include "MenuBar.h"
#include "QtText.h"
#include "SolvingClock.h"
#include "SolvingPath.h"
#include "UndoHistory.h"
#include "WorkRunner.h"

#include <BoardDisplay.h>
#include <QAction>
#include <StatusLine.h>
#include <Texts.h>

namespace kazoru {

SolvingCommands::SolvingCommands(WindowContext& window)
    : WindowRoom(window)
    , start_(AddCommand(window.Menus().Puzzle, texts::StartSolvingItem, "StartSolving",
          { QKeySequence(Qt::Key_F5) }, [this] { StartSolving(); }))
    , back_(AddCommand(window.Menus().Puzzle, texts::BackToEditingItem, "BackToEditing", {},
          [this] { BackToEditing(); }))
    , verify_(
          AddCommand(window.Menus().Puzzle, texts::VerifyItem, "Verify", {}, [this] { Verify(); }))
    , hint_(AddCommand(window.Menus().Puzzle, texts::HintItem, "Hint", { QKeySequence(Qt::Key_H) },
          [this] { Hint(); }))
    , apply_(AddCommand(window.Menus().Puzzle, texts::ApplyStepItem, "ApplyStep",
          { QKeySequence(Qt::CTRL | Qt::Key_Right) }, [this] { ApplyStep(); }))
    , marks_(AddCommand(
          window.Menus().View, texts::MarksItem, "Marks", { QKeySequence(Qt::Key_C) }, [] {}))
    , noteEntry_(AddCommand(window.Menus().View, texts::NoteEntryItem, "NoteEntry",
          { QKeySequence(Qt::Key_N) }, [this] { ToggleNoteEntry(); }))
    , path_(AddCommand(window.Menus().View, texts::PathItem, "Path",
          { QKeySequence(Qt::CTRL | Qt::Key_L) }, [this] { TogglePath(); }))
    , clock_(new SolvingClock(window.Widget()))
    , pathView_(new SolvingPath(window.Widget(),
          [this](int index) { window_.RunHandler([this, index] { PreviewStep(index); }); }))
{
    marks_->setCheckable(true);
    noteEntry_->setCheckable(true);
    path_->setCheckable(true);
    for (int digit = 1; digit <= DigitCount; ++digit)
        AddKey({ QKeySequence(Qt::SHIFT | (Qt::Key_0 + digit)) }, [this, digit] {
            if (window_.InSolving())
                ToggleNote(digit);
        });
    window.AddStatusWidget(*clock_);
    window.AddBesideBoard(*pathView_);
}

PositionSnapshot SolvingCommands::Snapshot()
{
    return { storage::PuzzleListsOf(window_.Position()), window_.Solving() };
}

void SolvingCommands::StartSolving()
{
    window_.History().Record(ToQString(texts::StartSolvingStep),
        [this] { window_.Solving().Start(window_.Position()); });
}

void SolvingCommands::BackToEditing()
{
    window_.History().Record(
        ToQString(texts::BackToEditingStep), [this] { window_.Solving().End(); });
}

// A puzzle without one solution cannot be checked, and the check says why.
void SolvingCommands::Verify()
{
    referee_.Follow(window_.Position(), window_.Solving());
    if (referee_.Solutions() != 1) {
        window_.Boxes().Inform(ApplicationTitle(),
            ToQString(referee_.Solutions() == 0 ? texts::CannotVerifyNoSolution
                                                : texts::CannotVerifySeveral));
        return;
    }
    if (!ShowMistakes())
        window_.Boxes().Inform(ApplicationTitle(), ToQString(texts::NoMistakes));
}

bool SolvingCommands::ShowMistakes()
{
    referee_.Follow(window_.Position(), window_.Solving());
    wrong_ = referee_.WrongAnswers(window_.Position(), window_.Solving());
    wrongFor_ = Snapshot();
    if (wrong_.none())
        return false;
    window_.Status().SetText(ToQString(texts::HasMistakes));
    return true;
}

// The step of the hint on show, or the easiest step from here; none where the path stops.
std::optional<logic::Step> SolvingCommands::CurrentStep()
{
    if (step_ && stepFor_ == Snapshot())
        return step_;
    hintPresses_ = 0;
    step_ = hints_.Next(window_.Position(), window_.Solving()).Step;
    stepFor_ = Snapshot();
    return step_;
}

// A wrong answer gets the check's marks instead of a step, and a position without a step says
// so; nullopt then.
std::optional<logic::Step> SolvingCommands::StepToShow()
{
    if (ShowMistakes())
        return std::nullopt;
    std::optional<logic::Step> step = CurrentStep();
    if (!step)
        window_.Status().SetText(ToQString(texts::NoHint));
    return step;
}

void SolvingCommands::Hint()
{
    const std::optional<logic::Step> step = StepToShow();
    if (!step)
        return;
    hintPresses_ = std::min(hintPresses_ + 1, 2);
    window_.Status().SetText(QString::fromStdString(HintDescription(*step)));
}

// Placements become answers; eliminations join the struck candidates.
void SolvingCommands::ApplyStep()
{
    const std::optional<logic::Step> step = StepToShow();
    if (!step)
        return;
    BoardModel& model = window_.Position();
    SolvingState& state = window_.Solving();
    window_.History().Record(ToQString(texts::ApplyStepStep), [&] {
        for (const logic::Candidate& placed : step->Placed)
            model.SetCell(ColumnOf(placed.Cell), RowOf(placed.Cell), placed.Digit);
        for (const logic::Candidate& removed : step->Removed)
            state.Struck[removed.Cell] |= DigitBitOf(removed.Digit);
    });
    window_.Status().SetText(QString::fromStdString(HintDescription(*step)));
    window_.Display().PaintBoard();
}

bool SolvingCommands::TakesDigit(int digit)
{
    if (!window_.InSolving() || !noteEntry_->isChecked() || digit == 0)
        return false;
    ToggleNote(digit);
    return true;
}

// A mark the position rules out does not stay, and the key beeps.
void SolvingCommands::ToggleNote(int digit)
{
    const int cell = window_.Position().Cursor;
    if (cell == NoCursor || window_.Position().Board[cell].Value != 0) {
        window_.Boxes().Beep();
        return;
    }
    const SolvingState before = window_.Solving();
    window_.History().Record(
        QString::fromStdString(texts::Format(texts::NoteStep, std::to_string(digit))),
        [&] { window_.Solving().ToggleNote(cell, digit); });
    if (window_.Solving() == before)
        window_.Boxes().Beep();
    marks_->setChecked(true);
}

void SolvingCommands::ToggleNoteEntry()
{
    window_.Status().SetText(noteEntry_->isChecked() ? ToQString(texts::NoteEntryOn) : QString());
}

bool SolvingCommands::LeaveNoteEntry()
{
    if (!noteEntry_->isChecked())
        return false;
    noteEntry_->setChecked(false);
    window_.Status().SetText(QString());
    return true;
}

// The list follows the position while it shows; a step shown leaves the answer view first.
void SolvingCommands::TogglePath()
{
    if (previewed_ >= 0 && window_.InAnswerView())
        window_.LeaveAnswerView();
    pathView_->setVisible(path_->isChecked());
    FollowPath();
}

void SolvingCommands::FollowPath()
{
    if (!pathView_->isVisible() || window_.InAnswerView() || pathFor_ == Snapshot())
        return;
    pathFor_ = Snapshot();
    pathView_->Show(hints_.Path(window_.Position(), window_.Solving()));
}

// The steps before the chosen one are placed above a checkpoint, as the answer view holds a
// solve: leaving it rebuilds the position as it was.
void SolvingCommands::PreviewStep(int index)
{
    BoardModel& model = window_.Position();
    if (window_.InAnswerView() && previewed_ < 0)
        return;
    if (window_.InAnswerView())
        model.RebuildBoard();
    model.Mode |= AnswerViewMode;
    model.PushPiece(EndMark);
    previewStruck_ = window_.Solving().Struck;
    const std::vector<logic::Step>& steps = pathView_->Path().Steps;
    for (int i = 0; i < index; ++i) {
        for (const logic::Candidate& placed : steps[i].Placed)
            model.SetCell(ColumnOf(placed.Cell), RowOf(placed.Cell), placed.Digit);
        for (const logic::Candidate& removed : steps[i].Removed)
            previewStruck_[removed.Cell] |= DigitBitOf(removed.Digit);
    }
    previewed_ = index;
    window_.Display().PaintBoard();
}

// The clock starts with solving and stops with it; a finished puzzle stops it until a change
// leaves it unfinished again.
void SolvingCommands::FollowFinish()
{
    if (!window_.InSolving()) {
        if (clock_->isVisible() || clock_->Finished() || clock_->Counting())
            clock_->Stop();
        return;
    }
    if (!clock_->Counting() && !clock_->Finished())
        clock_->Restart();
    const bool filled = window_.Position().EmptyCount == 0;
    if (filled)
        referee_.Follow(window_.Position(), window_.Solving());
    const bool solved = filled && referee_.Solved(window_.Position(), window_.Solving());
    if (solved && !clock_->Finished())
        clock_->Finish();
    else if (!solved && clock_->Finished())
        clock_->Resume();
}

// The answer view and frame editing show the board without the overlay, but for a step of the
// path on show.
BoardOverlay SolvingCommands::Overlay()
{
    BoardOverlay overlay;
    const BoardModel& model = window_.Position();
    const SolvingState& state = window_.Solving();
    if (previewed_ >= 0 && !window_.InAnswerView())
        previewed_ = -1;
    if (previewed_ >= 0 && state.Active) {
        AddMarks(overlay, previewStruck_);
        AddStep(overlay, pathView_->Path().Steps[previewed_], true);
        return overlay;
    }
    if (!state.Active || model.Mode != NormalMode)
        return overlay;
    for (int cell = 0; cell < CellCount; ++cell)
        overlay.Answers[cell] = state.IsAnswer(model, cell);
    const PositionSnapshot now = Snapshot();
    if (wrongFor_ == now)
        overlay.Wrong = wrong_;
    if (marks_->isChecked()) {
        overlay.Notes.resize(CellCount);
        for (int cell = 0; cell < CellCount; ++cell)
            overlay.Notes[cell] = state.ShownMarks(model, cell);
    }
    if (step_ && hintPresses_ > 0 && stepFor_ == now)
        AddStep(overlay, *step_, hintPresses_ > 1);
    return overlay;
}

// The automatic marks of the previewed board, after the candidates struck out on the way.
void SolvingCommands::AddMarks(
    BoardOverlay& overlay, const std::array<DigitBits, CellCount>& struck)
{
    if (!marks_->isChecked())
        return;
    overlay.Notes.resize(CellCount);
    for (int cell = 0; cell < CellCount; ++cell)
        overlay.Notes[cell]
            = CandidateBits(window_.Position().Board[cell]) & static_cast<DigitBits>(~struck[cell]);
}

// Its units outlined; with its cells also they marked, and where marks show, its eliminations
// and placements among them.
void SolvingCommands::AddStep(BoardOverlay& overlay, const logic::Step& step, bool withCells)
{
    const std::span<const std::int32_t> frames = window_.Position().FrameList();
    for (const logic::UnitRef& unit : step.Units)
        overlay.HintUnits.push_back(UnitRect(unit, frames));
    if (!withCells)
        return;
    overlay.HintCells.assign(step.Cells.begin(), step.Cells.end());
    if (!marks_->isChecked())
        return;
    for (const logic::Candidate& removed : step.Removed)
        overlay.Eliminations.push_back({ removed.Cell, removed.Digit });
    for (const logic::Candidate& placed : step.Placed)
        overlay.Placements.push_back({ placed.Cell, placed.Digit });
}

void SolvingCommands::UpdateCommands()
{
    const bool idle = !window_.Runner().Running() && !window_.InAnswerView();
    const bool solving = window_.InSolving() && idle;
    start_->setEnabled(idle && !window_.InSolving() && window_.Position().FramesEnd != 0);
    back_->setEnabled(solving);
    verify_->setEnabled(solving);
    hint_->setEnabled(solving);
    apply_->setEnabled(solving);
    noteEntry_->setEnabled(solving);
    marks_->setEnabled(!window_.Runner().Running());
    path_->setEnabled(window_.InSolving() && !window_.Runner().Running());
    if (!window_.InSolving() && path_->isChecked()) {
        path_->setChecked(false);
        pathView_->hide();
    }
    FollowPath();
    if (!window_.InSolving() && noteEntry_->isChecked())
        noteEntry_->setChecked(false);
    FollowFinish();
    BoardOverlay overlay = Overlay();
    if (overlay == shown_)
        return;
    shown_ = std::move(overlay);
    // The repaint shows the cursor's candidates; the line keeps what the handler said.
    const QString said = window_.Status().Text();
    window_.Display().SetOverlay(shown_);
    window_.Status().SetText(said);
}

} // namespace kazoru
