// Saving and resuming the puzzle: "保" and "再" on their fixed file, and any number of puzzle
// files through the file menu.

#include "MainWindow.h"
#include "QtText.h"

#include <PuzzleFile.h>
#include <QFileInfo>
#include <Texts.h>

namespace kazoru {

QString TForm1::PuzzleFile() const
{
    return storage::PuzzleFilePath(programDirectory_);
}

void TForm1::BSaveClick()
{
    storage::SavePuzzleFile(PuzzleFile(), model_);
}

void TForm1::BLoadClick()
{
    if (ResumeFrom(PuzzleFile(), texts::ResumeStep))
        SetOpenFile(QString());
}

// The file is read and checked whole before the board is reset, so a damaged file leaves the
// position on screen as it was. False when the file holds no puzzle.
bool TForm1::ResumeFrom(const QString& path, std::string_view stepText)
{
    const std::optional<storage::PuzzleLists> lists = storage::ReadPuzzleFile(path);
    if (!lists) {
        dialogs_.Inform(ApplicationTitle(), ToQString(texts::NoData));
        return false;
    }
    AsStep(ToQString(stepText), [this, &lists] { ShowPosition(*lists); });
    return true;
}

// As the resume shows a position: the empty field first, then the position.
void TForm1::ShowPosition(const storage::PuzzleLists& position)
{
    ResetPuzzleAndPaint();
    model_.LoadPosition(position.Frames, position.Pieces);
    display_->PaintBoard();
}

void TForm1::OpenClick()
{
    const FileChoice choice
        = dialogs_.ChooseOpenFile(QString(), { ToQString(texts::PuzzleFileFilter) });
    if (!choice.Path.isEmpty() && ResumeFrom(choice.Path, texts::OpenStep))
        SetOpenFile(choice.Path);
}

void TForm1::OverwriteClick()
{
    storage::SavePuzzleFile(openFile_, model_);
}

void TForm1::SaveAsClick()
{
    const QString path = dialogs_.ChooseSaveFile(QString(), { ToQString(texts::PuzzleFileFilter) });
    if (path.isEmpty())
        return;
    storage::SavePuzzleFile(path, model_);
    SetOpenFile(path);
}

// The title names the open file, without its folder.
void TForm1::SetOpenFile(const QString& path)
{
    openFile_ = path;
    if (path.isEmpty())
        setWindowTitle(ToQString(texts::WindowCaption));
    else
        setWindowTitle(QString::fromStdString(
            texts::Format(texts::WindowCaptionWithFile, QFileInfo(path).fileName().toStdString())));
}

} // namespace kazoru
