// Start-up, closing, the reset command, templates, and saving and resuming the puzzle.

#include "MainWindow.h"

#include "QtText.h"

#include <PuzzleFile.h>
#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <Templates.h>
#include <Texts.h>
#include <algorithm>

namespace kazoru {

TForm1::TForm1(Dialogs& dialogs, QString programDirectory)
    : dialogs_(dialogs)
    , programDirectory_(std::move(programDirectory))
{
    CreateControls();
    display_ = std::make_unique<BoardDisplay>(model_, picture_, PaintBox1->Screen(), *StatusBar1);
    ConnectHandlers();
    FormCreat();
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

// Nothing is saved on closing. The picture lives as long as the window, so a paint request
// that arrives after this still finds it.
void TForm1::FormClose(QCloseEvent* event)
{
    event->accept();
}

void TForm1::PBPaint()
{
    display_->PaintBoard();
}

void TForm1::BInitClick()
{
    model_.ResetPuzzle();
    display_->PaintBoard();
}

// With no frames there is nothing to lose, and nothing is asked.
void TForm1::ApplyTemplate(int number)
{
    if (model_.FramesEnd != 0 && !ConfirmClearing())
        return;
    model_.LoadPosition(TemplateFrames[number - 1], {});
    CentreView();
    display_->PaintBoard();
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

QString TForm1::PuzzleFile() const
{
    return storage::PuzzleFilePath(programDirectory_);
}

void TForm1::BSaveClick()
{
    storage::SavePuzzleFile(PuzzleFile(), model_);
}

// The file is read and checked whole before the board is reset, so a damaged file leaves the
// position on screen as it was.
void TForm1::BLoadClick()
{
    const std::optional<storage::PuzzleLists> lists = storage::ReadPuzzleFile(PuzzleFile());
    if (!lists) {
        dialogs_.Inform(ApplicationTitle(), ToQString(texts::NoData));
        return;
    }
    BInitClick();
    model_.LoadPosition(lists->Frames, lists->Pieces);
    display_->PaintBoard();
}

} // namespace kazoru
