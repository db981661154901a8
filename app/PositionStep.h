#pragma once

// One undo step: a command that changed the entered position, held as the frame list and the
// piece list before and after it. Undo and redo load the other pair whole, so the frames and
// the pieces come back in their order and the board and its picture as after a rebuild.

#include <PuzzleLists.h>
#include <QUndoCommand>
#include <functional>

namespace kazoru {

class PositionStep final : public QUndoCommand {
public:
    // Brings a position back on the board and the screen.
    using Restore = std::function<void(const storage::PuzzleLists&)>;

    PositionStep(const QString& text, storage::PuzzleLists before, storage::PuzzleLists after,
        Restore restore);

    void undo() override { restore_(before_); }
    void redo() override;

private:
    const storage::PuzzleLists before_;
    const storage::PuzzleLists after_;
    const Restore restore_;
    bool commandDone_ = true;
};

} // namespace kazoru
