// The pointer over the paint box, the digit buttons and the digit menu.

#include "MainWindow.h"
#include "PointerMapping.h"
#include "QtText.h"
#include "UndoHistory.h"
#include "WorkRunner.h"

#include <QAction>
#include <QCursor>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <Texts.h>

namespace kazoru {

// The cursor follows the pointer: the frame around it in frame editing, else the covered cell
// under it. Every move over a covered cell arms the digit menu with the cell's value marked.
void TForm1::PB1Move(int x, int y)
{
    PopupMenu1->AutoPopup = false;
    if (InAnswerView() || runner_->Running())
        return;
    int target = NoCursor;
    if (const std::optional<FieldCell> cell = PixelToCell(x, y)) {
        const int value = model_.CellAt(cell->Col, cell->Row).Value;
        if (InFrameEditing()) {
            target = FrameAroundCell(cell->Col, cell->Row);
        } else if (value != OutsideValue) {
            OfferPopupMenu(value);
            target = CellIndexOf(cell->Col, cell->Row);
        }
    }
    if (target != model_.Cursor)
        MoveCursor(target);
}

void TForm1::OfferPopupMenu(int value)
{
    PopupMenu1->AutoPopup = true;
    K[value]->setChecked(true);
}

// The paint box asks on every right click; the menu opens only where the last move armed it.
// The cursor is put under the pointer first, as a move there would: after a scroll or an arrow
// key it may stand elsewhere, and the menu acts on the cell where it opens.
void TForm1::ShowPopupMenu(QPoint pos, QPoint globalPos)
{
    PB1Move(pos.x(), pos.y());
    if (PopupMenu1->AutoPopup)
        PopupMenu1->popup(globalPos);
}

// The wheel or a scroll bar moves the field under a still pointer: the cursor follows as if
// the pointer had moved there. The bars report the move before the field follows it, so the
// pixel comes from the bars' new positions. Scrolls made by the program (an arrow key, a
// template) leave the cursor alone.
void TForm1::FollowPointerAfterScroll()
{
    QWidget* viewport = ScrollBox1->viewport();
    if (!viewport->underMouse())
        return;
    const QPoint scrolled(ScrollBox1->horizontalScrollBar()->sliderPosition(),
        ScrollBox1->verticalScrollBar()->sliderPosition());
    const QPoint pixel = PaintBox1->PictureAt(viewport->mapFromGlobal(QCursor::pos()) + scrolled);
    PB1Move(pixel.x(), pixel.y());
}

void TForm1::MoveCursor(int target)
{
    if (InFrameEditing()) {
        display_->HideFrameCursor(model_.Cursor);
        display_->ShowFrameCursor(target);
    } else {
        display_->HideCellCursor(model_.Cursor);
        display_->ShowCellCursor(target);
    }
}

// A left release places the selected digit, or in frame editing toggles the frame around the
// pointer and ends frame editing. The cell cursor then stands on the cell under the pointer.
void TForm1::PB1Up(Qt::MouseButton button, int x, int y)
{
    if (InAnswerView() || runner_->Running() || button != Qt::LeftButton)
        return;
    int target = NoCursor;
    if (const std::optional<FieldCell> cell = PixelToCell(x, y)) {
        if (InFrameEditing()) {
            model_.Mode &= ~FrameEditingMode;
            model_.Cursor = NoCursor;
            ToggleFrame(FrameAroundCell(cell->Col, cell->Row));
            target = CellIndexOf(cell->Col, cell->Row);
        } else if (model_.CellAt(cell->Col, cell->Row).Value != OutsideValue) {
            target = CellIndexOf(cell->Col, cell->Row);
            // While solving, a click on a given only moves the cursor.
            if (!solving_.Locks(target)) {
                history_->Record(EntryStepText(model_.SelDigit),
                    [&] { model_.SetCell(cell->Col, cell->Row, model_.SelDigit); });
            }
        }
    }
    display_->HideCellCursor(model_.Cursor);
    display_->ShowCellCursor(target);
}

// The chosen digit's button is the one disabled button.
void TForm1::SelectDigit(int digit)
{
    model_.SelDigit = digit;
    for (int other = 0; other <= DigitCount; ++other)
        B[other]->setEnabled(other != digit);
}

void TForm1::EnterDigit(int digit)
{
    if (model_.Cursor == NoCursor || solving_.Locks(model_.Cursor))
        return;
    history_->Record(EntryStepText(digit),
        [&] { model_.SetCell(ColumnOf(model_.Cursor), RowOf(model_.Cursor), digit); });
    display_->PaintBoard();
}

void TForm1::ToggleFrame(std::int32_t pos)
{
    history_->Record(ToQString(texts::ToggleFrameStep), [&] { model_.ToggleFrame(pos); });
    StatusBar1->SetText(QString());
    display_->PaintBoard();
}

} // namespace kazoru
