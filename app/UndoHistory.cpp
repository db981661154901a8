#include "UndoHistory.h"

#include "MenuBar.h"
#include "PositionStep.h"
#include "QtText.h"
#include "WorkRunner.h"

#include <BoardDisplay.h>
#include <QAction>
#include <QUndoStack>
#include <StatusLine.h>
#include <Texts.h>

namespace kazoru {

namespace {

// "元に戻す: 5 を入力", or the plain item when there is no step.
QString StepItemText(std::string_view plain, std::string_view withStep, const QString& step)
{
    if (step.isEmpty())
        return ToQString(plain);
    return QString::fromStdString(texts::Format(withStep, step.toStdString()));
}

} // namespace

QString EntryStepText(int digit)
{
    if (digit == 0)
        return ToQString(texts::ClearStep);
    return QString::fromStdString(texts::Format(texts::EnterStep, std::to_string(digit)));
}

UndoHistory::UndoHistory(WindowContext& window)
    : WindowRoom(window)
    , stack_(new QUndoStack(this))
    , undo_(AddCommand(window.Menus().Edit, texts::UndoItem, "Undo",
          { QKeySequence(Qt::CTRL | Qt::Key_Z) }, [this] { stack_->undo(); }))
    , redo_(AddCommand(window.Menus().Edit, texts::RedoItem, "Redo",
          { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) },
          [this] { stack_->redo(); }))
{
}

void UndoHistory::Record(const QString& text, const std::function<void()>& command)
{
    PositionSnapshot before = Snapshot();
    command();
    window_.Solving().FollowPosition(window_.Position());
    PositionSnapshot after = Snapshot();
    if (after == before)
        return;
    stack_->push(new PositionStep(text, std::move(before), std::move(after),
        [this](const PositionSnapshot& position) { Restore(position); }));
}

PositionSnapshot UndoHistory::Snapshot()
{
    return { storage::PuzzleListsOf(window_.Position()), window_.Solving() };
}

// The cell cursor stays where it was, so that the next digit key goes where the last one did;
// the repaint shows it with the cell's candidates again, or drops it from a cell no longer
// covered.
void UndoHistory::Restore(const PositionSnapshot& position)
{
    BoardModel& model = window_.Position();
    int cursor = NoCursor;
    if (window_.InFrameEditing()) {
        window_.Display().HideFrameCursor(model.Cursor);
    } else {
        cursor = model.Cursor;
        window_.Display().HideCellCursor(model.Cursor);
    }
    model.LoadPosition(position.Lists.Frames, position.Lists.Pieces);
    window_.Solving() = position.Solving;
    window_.Status().SetText(QString());
    model.Cursor = cursor;
    window_.Display().PaintBoard();
}

// The steps work on the entered position, so they rest in the answer view and while work runs.
void UndoHistory::UpdateCommands()
{
    const bool editing = !window_.Runner().Running() && !window_.InAnswerView();
    undo_->setEnabled(editing && stack_->canUndo());
    redo_->setEnabled(editing && stack_->canRedo());
    undo_->setText(StepItemText(texts::UndoItem, texts::UndoItemWithStep, stack_->undoText()));
    redo_->setText(StepItemText(texts::RedoItem, texts::RedoItemWithStep, stack_->redoText()));
}

} // namespace kazoru
