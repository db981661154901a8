// Saving and resuming the puzzle: "保" and "再" on their fixed file. 開く… reads puzzle files
// the same way.

#include "FileCommands.h"
#include "MainWindow.h"
#include "QtText.h"
#include "UndoHistory.h"

#include <PuzzleFile.h>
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
    if (ResumeFrom(PuzzleFile(), texts::ResumeStep, {}))
        files_->ForgetOpenFile();
}

// The file is read and checked whole before the board is reset, so a damaged file leaves the
// position on screen as it was.
bool TForm1::ResumeFrom(
    const QString& path, std::string_view stepText, const std::function<void()>& alsoInStep)
{
    const std::optional<storage::PuzzleLists> lists = storage::ReadPuzzleFile(path);
    if (!lists) {
        dialogs_.Inform(ApplicationTitle(), ToQString(texts::NoData));
        return false;
    }
    history_->Record(ToQString(stepText), [&] {
        ShowPosition(*lists);
        if (alsoInStep)
            alsoInStep();
    });
    return true;
}

void TForm1::ShowPosition(const storage::PuzzleLists& position)
{
    ResetPuzzleAndPaint();
    model_.LoadPosition(position.Frames, position.Pieces);
    display_->PaintBoard();
}

} // namespace kazoru
