// The keyboard beside the mouse: arrow keys move the cell cursor, digit keys enter digits,
// Escape and Enter leave what is going on. The keys are window shortcuts, so they act whichever
// control has the focus, and the buttons and the scroll box no longer take the arrow keys.

#include "MainWindow.h"

#include <BoardGeometry.h>
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>

namespace kazoru {

namespace {

// The cell cursor's cell and a little more stays in view.
constexpr int ViewMargin = CellPixels;

} // namespace

void TForm1::CreateKeyActions()
{
    AddKeyAction({ Qt::Key_Left }, [this] { ArrowKey(Direction::Left); });
    AddKeyAction({ Qt::Key_Right }, [this] { ArrowKey(Direction::Right); });
    AddKeyAction({ Qt::Key_Up }, [this] { ArrowKey(Direction::Up); });
    AddKeyAction({ Qt::Key_Down }, [this] { ArrowKey(Direction::Down); });
    // A digit on the keypad matches its key of the main row.
    for (int digit = 1; digit <= DigitCount; ++digit)
        AddKeyAction({ Qt::Key_0 + digit }, [this, digit] { DigitKey(digit); });
    AddKeyAction({ Qt::Key_0, Qt::Key_Delete, Qt::Key_Backspace }, [this] { DigitKey(0); });
    AddKeyAction({ Qt::Key_Escape }, [this] { EscapeKey(); });
    AddKeyAction({ Qt::Key_Return, Qt::Key_Enter }, [this] { ReturnKey(); });
}

void TForm1::AddKeyAction(const QList<QKeySequence>& keys, std::function<void()> handler)
{
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this,
        [this, handler = std::move(handler)] { RunHandler(handler); });
}

// To the next covered cell that way, or from nowhere to the first one; the cell comes into
// view and the cursor shows on it as a pointer move there would show it.
void TForm1::ArrowKey(Direction direction)
{
    if (model_.Mode != NormalMode || work_.Running())
        return;
    const int target = model_.Cursor == NoCursor
        ? FirstCoveredCell(model_)
        : NextCoveredCell(model_, model_.Cursor, direction);
    if (target == NoCursor)
        return;
    ScrollCellIntoView(target);
    OfferPopupMenu(model_.Board[target].Value);
    if (target != model_.Cursor)
        MoveCursor(target);
}

void TForm1::ScrollCellIntoView(int cell)
{
    const QPoint centre = CellInteriorRect(ColumnOf(cell), RowOf(cell)).center();
    ScrollBox1->ensureVisible(centre.x(), centre.y(), ViewMargin, ViewMargin);
}

void TForm1::DigitKey(int digit)
{
    if (model_.Mode == NormalMode && !work_.Running())
        EnterDigit(digit);
}

void TForm1::EscapeKey()
{
    if (work_.Running())
        work_.Cancel();
    else if (InAnswerView())
        LeaveAnswerView();
    else if (InFrameEditing())
        BWakuClick();
}

void TForm1::ReturnKey()
{
    if (InAnswerView() && !work_.Running())
        LeaveAnswerView();
}

} // namespace kazoru
