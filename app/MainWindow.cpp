// Start-up, closing, the reset command and templates, and what the rooms reach.

#include "MainWindow.h"

#include "ClipboardCommands.h"
#include "FileCommands.h"
#include "HelpCommands.h"
#include "KeyboardInput.h"
#include "PageCommands.h"
#include "PuzzleMaking.h"
#include "QtText.h"
#include "SolutionCommands.h"
#include "SolvingCommands.h"
#include "UndoHistory.h"
#include "WaitDisplay.h"
#include "WorkRunner.h"
#include "ZoomCommands.h"

#include <BoardGeometry.h>
#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <Templates.h>
#include <Texts.h>
#include <algorithm>

namespace kazoru {

namespace {

// The cell cursor's cell and a little more stays in view.
constexpr int ViewMargin = CellPixels;

} // namespace

// The tab order begins with "枠", so the keyboard starts there.
TForm1::TForm1(class Dialogs& dialogs, QString programDirectory)
    : dialogs_(dialogs)
    , programDirectory_(std::move(programDirectory))
{
    CreateControls();
    display_ = std::make_unique<BoardDisplay>(model_, picture_, PaintBox1->Screen(), *StatusBar1);
    PaintBox1->SetDisplay(*display_);
    wait_ = std::make_unique<WaitDisplay>(
        WaitDisplay::Controls { this,
            { BWaku, BInit, B[0], B[1], B[2], B[3], B[4], B[5], B[6], B[7], B[8], B[9], BSave,
                BLoad, SBWaku1, SBWaku2, SBWaku3, SBWaku4 },
            BAuto, Panel2, PaintBox1 },
        model_, *display_, *StatusBar1);
    CreateRooms();
    ConnectHandlers();
    FormCreat();
    BWaku->setFocus();
    RunHandler([] {}); // the commands' first states
}

TForm1::~TForm1() = default;

// The menus fill in the order the rooms are made.
void TForm1::CreateRooms()
{
    runner_ = new WorkRunner(*this, *wait_);
    history_ = new UndoHistory(*this);
    files_ = new FileCommands(*this);
    solutions_ = new SolutionCommands(*this);
    auto* pages = new PageCommands(*this, *files_, *solutions_);
    new ClipboardCommands(*this, *files_, *pages);
    new PuzzleMaking(*this);
    new ZoomCommands(*this, *ScrollBox1, *PaintBox1);
    auto* solving = new SolvingCommands(*this);
    new KeyboardInput(*this, *solving);
    new HelpCommands(*this);
}

bool TForm1::WorkRunning() const
{
    return runner_->Running();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

void TForm1::FormCreat()
{
    model_.Mode = NormalMode;
    model_.Cursor = NoCursor;
    model_.SelDigit = 0;
    model_.ResetPuzzle();
}

// Work in the background is cancelled and waited for first, so that no thread outlives the
// window. Changes not saved through the file menu are asked about; the window stays when the
// user cancels or the save fails. The picture lives as long as the window, so a paint request
// that arrives after this still finds it.
void TForm1::FormClose(QCloseEvent* event)
{
    runner_->Cancel();
    runner_->WaitForAll();
    if (files_->MayReplacePosition())
        event->accept();
    else
        event->ignore();
}

void TForm1::PBPaint()
{
    display_->PaintBoard();
}

void TForm1::BInitClick()
{
    history_->Record(ToQString(texts::ResetStep), [this] { ResetPuzzleAndPaint(); });
    files_->ForgetOpenFile();
}

// Whatever replaces the position ends solving.
void TForm1::ResetPuzzleAndPaint()
{
    solving_.End();
    model_.ResetPuzzle();
    display_->PaintBoard();
}

// With no frames there is nothing to lose, and nothing is asked.
void TForm1::ApplyTemplate(int number)
{
    if (model_.FramesEnd != 0 && !ConfirmClearing())
        return;
    history_->Record(
        QString::fromStdString(texts::Format(texts::TemplateStep, std::to_string(number))),
        [this, number] {
            solving_.End();
            model_.LoadPosition(TemplateFrames[number - 1], {});
        });
    CentreView();
    display_->PaintBoard();
    files_->ForgetOpenFile();
}

void TForm1::AddStatusWidget(QWidget& widget)
{
    StatusBar1->addPermanentWidget(&widget);
}

// The row of the button panel and the board's view is the first item of Panel1's column.
void TForm1::AddBesideBoard(QWidget& widget)
{
    Panel1->layout()->itemAt(0)->layout()->addWidget(&widget);
}

bool TForm1::ConfirmClearing()
{
    return dialogs_.Confirm(
        ToQString(texts::ClearQuestionCaption), ToQString(texts::ClearQuestion));
}

// The templates lie around the middle of the field.
void TForm1::CentreView()
{
    const auto centre = [](QScrollBar* bar, int range, int visible) {
        bar->setValue(std::max(0, (range - visible) / 2));
    };
    centre(ScrollBox1->horizontalScrollBar(), PaintBox1->width(), ScrollBox1->width());
    centre(ScrollBox1->verticalScrollBar(), PaintBox1->height(), ScrollBox1->height());
}

// Every handler runs inside this: an exception must not cross the event loop, and the user
// sees it in the exception box like any other failed command. Whatever the handler changed,
// the rooms' commands follow.
void TForm1::RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(dialogs_, error);
    }
    for (WindowRoom* room : rooms_)
        room->UpdateCommands();
}

// The cell comes into view and the cursor shows on it as a pointer move there would show it.
void TForm1::MoveCellCursor(int cell)
{
    const QPoint centre
        = PaintBox1->WidgetAt(CellInteriorRect(ColumnOf(cell), RowOf(cell)).center());
    const int margin = PaintBox1->WidgetAt(QPoint(ViewMargin, 0)).x();
    ScrollBox1->ensureVisible(centre.x(), centre.y(), margin, margin);
    OfferPopupMenu(model_.Board[cell].Value);
    if (cell != model_.Cursor)
        MoveCursor(cell);
}

} // namespace kazoru
