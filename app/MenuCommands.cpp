// The menu bar's own commands and the states of all its items.

#include "MainWindow.h"
#include "QtText.h"

#include <QUndoStack>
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

void TForm1::ExitClick()
{
    close();
}

void TForm1::HowToClick()
{
    dialogs_.Inform(ToQString(texts::HowToItem), ToQString(texts::HowToText));
}

void TForm1::AboutClick()
{
    dialogs_.Inform(ToQString(texts::AboutItem),
        QString::fromStdString(texts::Format(texts::AboutText, KAZORU_VERSION)));
}

// While work runs only 終了 acts. The file, edit and puzzle commands work on the entered
// position, so they rest in the answer view too; printing and export draw what the board shows,
// the answer view included. Without a frame there is nothing to save or draw.
void TForm1::UpdateCommands()
{
    const bool idle = !work_.Running();
    const bool editing = idle && !InAnswerView();
    const bool framesLaid = model_.FramesEnd != 0;
    MainMenu->Open->setEnabled(editing);
    MainMenu->Import->setEnabled(editing);
    MainMenu->MakePuzzle->setEnabled(editing);
    MainMenu->SaveAs->setEnabled(editing && framesLaid);
    MainMenu->Save->setEnabled(editing && framesLaid && !openFile_.isEmpty());
    MainMenu->Print->setEnabled(idle && framesLaid);
    MainMenu->Export->setEnabled(idle && framesLaid);
    MainMenu->Check->setEnabled(editing);
    MainMenu->CompleteAnswer->setEnabled(editing);
    MainMenu->Undo->setEnabled(editing && undoStack_->canUndo());
    MainMenu->Redo->setEnabled(editing && undoStack_->canRedo());
    MainMenu->Undo->setText(
        StepItemText(texts::UndoItem, texts::UndoItemWithStep, undoStack_->undoText()));
    MainMenu->Redo->setText(
        StepItemText(texts::RedoItem, texts::RedoItemWithStep, undoStack_->redoText()));
    MainMenu->HowTo->setEnabled(idle);
    MainMenu->About->setEnabled(idle);
}

} // namespace kazoru
