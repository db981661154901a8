// Undo and redo of the entered position: every command that changes it is one step.

#include "MainWindow.h"
#include "PositionStep.h"

#include <QUndoStack>

namespace kazoru {

void TForm1::AsStep(const QString& text, const std::function<void()>& command)
{
    storage::PuzzleLists before = storage::PuzzleListsOf(model_);
    command();
    storage::PuzzleLists after = storage::PuzzleListsOf(model_);
    if (after == before)
        return;
    undoStack_->push(new PositionStep(text, std::move(before), std::move(after),
        [this](const storage::PuzzleLists& position) { RestorePosition(position); }));
}

// In the normal mode with no cursor and an empty status bar; the view stays where it is.
void TForm1::RestorePosition(const storage::PuzzleLists& position)
{
    if (InFrameEditing())
        display_->HideFrameCursor(model_.Cursor);
    else
        display_->HideCellCursor(model_.Cursor);
    model_.LoadPosition(position.Frames, position.Pieces);
    StatusBar1->SetText(QString());
    display_->PaintBoard();
}

void TForm1::UndoClick()
{
    undoStack_->undo();
}

void TForm1::RedoClick()
{
    undoStack_->redo();
}

} // namespace kazoru
