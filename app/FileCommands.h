#pragma once

// The file menu's puzzle files: 開く…, 上書き保存, 名前を付けて保存… (puzzle files of any name)
// and 読み込み… (the collections' text puzzles). The saves also write the companion file of
// solving beside the puzzle file (NAME.kzs, storage/SolvingFormat.h), which 開く reads back. It
// keeps the file last opened or saved, which the window's title names, and the position it held:
// before the position is replaced or the window closes with changes since then, it asks whether to
// save them.

#include "WindowRoom.h"

#include <PuzzleLists.h>
#include <QString>
#include <TextPuzzle.h>
#include <string_view>

namespace kazoru {

class FileCommands final : public WindowRoom {
public:
    explicit FileCommands(WindowContext& window);

    // The file last opened or saved through the file menu; empty when none is open.
    const QString& OpenFile() const { return openFile_; }
    // The puzzle on the board comes from no file of the file menu now.
    void ForgetOpenFile() { SetOpenFile(QString()); }

    // Whether the position may go: nothing would be lost (no frames, or no change since the
    // file menu last opened or saved it), or the user chose 保存 and the save succeeded, or
    // 保存しない. A failed save is shown in the exception box and keeps the position.
    bool MayReplacePosition();
    // The puzzle as the whole position, one undo step named step, from no file; the view
    // centres on it.
    void ReplacePosition(const storage::TextPuzzle& puzzle, std::string_view step);

    void UpdateCommands() override;

private:
    void Open();
    // 上書き保存, or 名前を付けて保存… when no file is open. False when nothing was saved.
    bool Save();
    bool SaveAs();
    void SaveTo(const QString& path);
    void ResumeSolving(const QString& path);
    void Import();
    bool HasUnsavedChanges();
    void SetOpenFile(const QString& path);

    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
    QAction* import_;
    QString openFile_;
    storage::PuzzleLists savedPosition_; // as last opened or saved through the file menu
};

} // namespace kazoru
