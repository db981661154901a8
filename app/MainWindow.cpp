// Start-up, closing, the reset command and templates.

#include "MainWindow.h"

#include "QtText.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>
#include <Templates.h>
#include <Texts.h>
#include <algorithm>

namespace kazoru {

// The tab order begins with "枠", so the keyboard starts there.
TForm1::TForm1(Dialogs& dialogs, QString programDirectory)
    : dialogs_(dialogs)
    , programDirectory_(std::move(programDirectory))
{
    CreateControls();
    display_ = std::make_unique<BoardDisplay>(model_, picture_, PaintBox1->Screen(), *StatusBar1);
    undoStack_ = new QUndoStack(this);
    CreateKeyActions();
    ConnectHandlers();
    FormCreat();
    BWaku->setFocus();
    UpdateCommands();
}

TForm1::~TForm1() = default;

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

// Nothing is saved on closing. Work in the background is cancelled and waited for, so that no
// thread outlives the window. The picture lives as long as the window, so a paint request that
// arrives after this still finds it.
void TForm1::FormClose(QCloseEvent* event)
{
    work_.Cancel();
    work_.WaitForAll();
    event->accept();
}

void TForm1::PBPaint()
{
    display_->PaintBoard();
}

void TForm1::BInitClick()
{
    AsStep(ToQString(texts::ResetStep), [this] { ResetPuzzleAndPaint(); });
    SetOpenFile(QString());
}

void TForm1::ResetPuzzleAndPaint()
{
    model_.ResetPuzzle();
    display_->PaintBoard();
}

// With no frames there is nothing to lose, and nothing is asked.
void TForm1::ApplyTemplate(int number)
{
    if (model_.FramesEnd != 0 && !ConfirmClearing())
        return;
    AsStep(QString::fromStdString(texts::Format(texts::TemplateStep, std::to_string(number))),
        [this, number] { model_.LoadPosition(TemplateFrames[number - 1], {}); });
    CentreView();
    display_->PaintBoard();
    SetOpenFile(QString());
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

} // namespace kazoru
