#include "FileCommands.h"

#include "Dialogs.h"
#include "MenuBar.h"
#include "QtText.h"
#include "TextPuzzleImport.h"
#include "UndoHistory.h"
#include "WorkRunner.h"

#include <PuzzleFile.h>
#include <QAction>
#include <QFileInfo>
#include <QWidget>
#include <Texts.h>

namespace kazoru {

FileCommands::FileCommands(WindowContext& window)
    : WindowRoom(window)
    , open_(AddCommand(window.Menus().File, texts::OpenItem, "Open",
          { QKeySequence(Qt::CTRL | Qt::Key_O) }, [this] { Open(); }))
    , save_(AddCommand(window.Menus().File, texts::SaveItem, "Save",
          { QKeySequence(Qt::CTRL | Qt::Key_S) }, [this] { Save(); }))
    , saveAs_(AddCommand(window.Menus().File, texts::SaveAsItem, "SaveAs",
          { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) }, [this] { SaveAs(); }))
{
    window.Menus().AddSeparator(window.Menus().File);
    import_
        = AddCommand(window.Menus().File, texts::ImportItem, "Import", {}, [this] { Import(); });
}

// The file is chosen before anything is asked: cancelling the dialog loses nothing.
void FileCommands::Open()
{
    const FileChoice choice
        = window_.Boxes().ChooseOpenFile(QString(), { ToQString(texts::PuzzleFileFilter) });
    if (choice.Path.isEmpty() || !MayReplacePosition())
        return;
    if (window_.ResumeFrom(choice.Path, texts::OpenStep, [&] { ResumeSolving(choice.Path); })) {
        SetOpenFile(choice.Path);
        savedPosition_ = storage::PuzzleListsOf(window_.Position());
    }
}

bool FileCommands::Save()
{
    if (openFile_.isEmpty())
        return SaveAs();
    SaveTo(openFile_);
    return true;
}

bool FileCommands::SaveAs()
{
    const QString path
        = window_.Boxes().ChooseSaveFile(QString(), { ToQString(texts::PuzzleFileFilter) });
    if (path.isEmpty())
        return false;
    SaveTo(path);
    return true;
}

// What solving kept comes back with the puzzle when its companion belongs to it.
void FileCommands::ResumeSolving(const QString& path)
{
    const BoardModel& position = window_.Position();
    if (std::optional<SolvingState> solving
        = storage::ReadCompanionFile(path, storage::PuzzleListsOf(position), position))
        window_.Solving() = *solving;
}

// A failed save throws before anything here changes, with the message that names the file and
// the reason.
void FileCommands::SaveTo(const QString& path)
{
    try {
        storage::SavePuzzleFile(path, window_.Position());
    } catch (const storage::PuzzleFileError& error) {
        throw storage::PuzzleFileError(error.Detail());
    }
    storage::SaveCompanionFile(path, window_.Solving(), storage::PuzzleListsOf(window_.Position()));
    SetOpenFile(path);
    savedPosition_ = storage::PuzzleListsOf(window_.Position());
}

bool FileCommands::MayReplacePosition()
{
    if (!HasUnsavedChanges())
        return true;
    switch (window_.Boxes().AskToSave(ApplicationTitle(), ToQString(texts::SaveChangesQuestion))) {
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        return false;
    case SaveChoice::Save:
        break;
    }
    try {
        return Save();
    } catch (const std::exception& error) {
        ShowException(window_.Boxes(), error);
        return false;
    }
}

// A position without frames cannot be saved, and holds nothing to lose.
bool FileCommands::HasUnsavedChanges()
{
    const storage::PuzzleLists position = storage::PuzzleListsOf(window_.Position());
    return !position.Frames.empty() && position != savedPosition_;
}

// The text formats centre their puzzles on the field, and the view follows.
void FileCommands::Import()
{
    const std::optional<storage::TextPuzzle> puzzle
        = ChooseTextPuzzle(window_.Boxes(), [this] { return MayReplacePosition(); });
    if (puzzle)
        ReplacePosition(*puzzle, texts::ImportStep);
}

void FileCommands::ReplacePosition(const storage::TextPuzzle& puzzle, std::string_view step)
{
    window_.History().Record(ToQString(step), [&] {
        window_.ShowPosition({ puzzle.Frames, puzzle.Givens });
    });
    window_.CentreView();
    SetOpenFile(QString());
}

// The title names the open file, without its folder.
void FileCommands::SetOpenFile(const QString& path)
{
    openFile_ = path;
    if (path.isEmpty())
        window_.Widget().setWindowTitle(ToQString(texts::WindowCaption));
    else
        window_.Widget().setWindowTitle(QString::fromStdString(
            texts::Format(texts::WindowCaptionWithFile, QFileInfo(path).fileName().toStdString())));
}

// They work on the entered position, so they rest in the answer view and while work runs.
// Without a frame there is nothing to save; without a file, 上書き保存 asks for a name.
void FileCommands::UpdateCommands()
{
    const bool editing = !window_.Runner().Running() && !window_.InAnswerView();
    const bool framesLaid = window_.Position().FramesEnd != 0;
    open_->setEnabled(editing);
    import_->setEnabled(editing);
    saveAs_->setEnabled(editing && framesLaid);
    save_->setEnabled(editing && framesLaid);
}

} // namespace kazoru
