#pragma once

// One undo step: a command that changed the entered position, held as the frame list, the
// piece list and what solving keeps, before and after it. Undo and redo load the other position
// whole, so the frames and the pieces come back in their order and the board and its picture as
// after a rebuild.

#include <PuzzleLists.h>
#include <QUndoCommand>
#include <SolvingState.h>
#include <functional>

namespace kazoru {

struct PositionSnapshot {
    storage::PuzzleLists Lists;
    SolvingState Solving;

    bool operator==(const PositionSnapshot&) const = default;
};

class PositionStep final : public QUndoCommand {
public:
    // Brings a position back on the board and the screen.
    using Restore = std::function<void(const PositionSnapshot&)>;

    PositionStep(
        const QString& text, PositionSnapshot before, PositionSnapshot after, Restore restore);

    void undo() override { restore_(before_); }
    void redo() override;

private:
    const PositionSnapshot before_;
    const PositionSnapshot after_;
    const Restore restore_;
    bool commandDone_ = true;
};

} // namespace kazoru
