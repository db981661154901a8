#pragma once

// Undo and redo of the entered position (編集 → 元に戻す, やり直し): every command that changes
// it, or what solving keeps beside it, records one step, named after the command. Undo and redo
// bring the other position back whole, in the normal mode with the cell cursor where it was;
// the view stays.

#include "WindowRoom.h"

#include <QString>
#include <functional>

class QUndoStack;

namespace kazoru {

struct PositionSnapshot;

// The name of the step that enters digit: "5 を入力", or "消去" for the empty digit.
QString EntryStepText(int digit);

class UndoHistory final : public WindowRoom {
public:
    explicit UndoHistory(WindowContext& window);

    // Runs command, which may change the entered position and what solving keeps; when it did,
    // records it as one step named text. The player's own marks follow the new position first.
    void Record(const QString& text, const std::function<void()>& command);

    void UpdateCommands() override;

private:
    PositionSnapshot Snapshot();
    void Restore(const PositionSnapshot& position);

    QUndoStack* stack_;
    QAction* undo_;
    QAction* redo_;
};

} // namespace kazoru
