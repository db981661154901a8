#include "KeyboardInput.h"

#include "Dialogs.h"
#include "SolvingCommands.h"
#include "UndoHistory.h"
#include "WorkRunner.h"

#include <BoardDisplay.h>

namespace kazoru {

namespace {

// Whether the covered cell may take digit (0: be emptied) in place of what it holds. A filled
// cell's counter of another digit counts the cell itself once beside the peers holding it.
bool Allows(const Cell& cell, int digit)
{
    if (digit == 0 || digit == cell.Value)
        return true;
    const int self = cell.Value == 0 ? 0 : 1;
    return cell.Counter(digit) == self;
}

} // namespace

KeyboardInput::KeyboardInput(WindowContext& window, SolvingCommands& solving)
    : WindowRoom(window)
    , solving_(solving)
{
    AddKey({ Qt::Key_Left }, [this] { ArrowKey(Direction::Left); });
    AddKey({ Qt::Key_Right }, [this] { ArrowKey(Direction::Right); });
    AddKey({ Qt::Key_Up }, [this] { ArrowKey(Direction::Up); });
    AddKey({ Qt::Key_Down }, [this] { ArrowKey(Direction::Down); });
    // A digit on the keypad matches its key of the main row.
    for (int digit = 1; digit <= DigitCount; ++digit)
        AddKey({ Qt::Key_0 + digit }, [this, digit] { DigitKey(digit); });
    AddKey({ Qt::Key_0, Qt::Key_Delete, Qt::Key_Backspace }, [this] { DigitKey(0); });
    AddKey({ Qt::Key_Escape }, [this] { EscapeKey(); });
    AddKey({ Qt::Key_Return, Qt::Key_Enter }, [this] { ReturnKey(); });
}

// To the next covered cell that way, or from nowhere to the first one.
void KeyboardInput::ArrowKey(Direction direction)
{
    const BoardModel& model = window_.Position();
    if (model.Mode != NormalMode || window_.Runner().Running())
        return;
    const int target = model.Cursor == NoCursor ? FirstCoveredCell(model)
                                                : NextCoveredCell(model, model.Cursor, direction);
    if (target != NoCursor)
        window_.MoveCellCursor(target);
}

// Unlike the mouse, a key replaces a digit that the cell holds, as one step. A key that cannot
// act beeps: no cell under the cursor, or a digit that another cell forbids (the old one stays).
void KeyboardInput::DigitKey(int digit)
{
    BoardModel& model = window_.Position();
    if (model.Mode != NormalMode || window_.Runner().Running() || solving_.TakesDigit(digit))
        return;
    const int cell = model.Cursor;
    if (cell == NoCursor || window_.Solving().Locks(cell) || !Allows(model.Board[cell], digit)) {
        window_.Boxes().Beep();
        return;
    }
    if (model.Board[cell].Value == digit)
        return;
    const int col = ColumnOf(cell);
    const int row = RowOf(cell);
    window_.History().Record(EntryStepText(digit), [&] {
        if (digit != 0)
            model.SetCell(col, row, 0);
        model.SetCell(col, row, digit);
    });
    window_.Display().PaintBoard();
}

void KeyboardInput::EscapeKey()
{
    if (solving_.LeaveNoteEntry())
        return;
    if (window_.Runner().Running())
        window_.Runner().Cancel();
    else if (window_.InAnswerView())
        window_.LeaveAnswerView();
    else if (window_.InFrameEditing())
        window_.ToggleFrameEditing();
}

void KeyboardInput::ReturnKey()
{
    if (window_.InAnswerView() && !window_.Runner().Running())
        window_.LeaveAnswerView();
}

} // namespace kazoru
