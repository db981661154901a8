#pragma once

// 編集 → コピー and 貼り付け: the position goes onto the clipboard as text (the layout text form)
// and as the picture of its page; pasted text of any form the readers take replaces the
// position as one undo step, after the unsaved-changes question as 開く asks it.

#include "WindowRoom.h"

namespace kazoru {

class FileCommands;
class PageCommands;

class ClipboardCommands final : public WindowRoom {
public:
    ClipboardCommands(WindowContext& window, FileCommands& files, PageCommands& pages);

    void UpdateCommands() override;

private:
    void Copy();
    void Paste();

    FileCommands& files_;
    PageCommands& pages_;
    QAction* copy_;
    QAction* paste_;
};

} // namespace kazoru
