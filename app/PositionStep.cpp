#include "PositionStep.h"

namespace kazoru {

PositionStep::PositionStep(
    const QString& text, PositionSnapshot before, PositionSnapshot after, Restore restore)
    : QUndoCommand(text)
    , before_(std::move(before))
    , after_(std::move(after))
    , restore_(std::move(restore))
{
}

// The stack redoes a step as it takes it; the command itself has done that already.
void PositionStep::redo()
{
    if (commandDone_)
        commandDone_ = false;
    else
        restore_(after_);
}

} // namespace kazoru
