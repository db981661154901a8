#pragma once

// The keyboard beside the mouse: arrow keys move the cell cursor, digit keys enter digits,
// Escape and Enter leave what is going on. The keys are window shortcuts, so they act whichever
// control has the focus, and the buttons and the scroll box no longer take the arrow keys.

#include "CellNavigation.h"
#include "WindowRoom.h"

namespace kazoru {

class SolvingCommands;

// While solving, a digit key leaves a given as it is (and beeps), and in note entry toggles a
// mark; Escape ends note entry before anything else.
class KeyboardInput final : public WindowRoom {
public:
    KeyboardInput(WindowContext& window, SolvingCommands& solving);

private:
    void ArrowKey(Direction direction);
    void DigitKey(int digit);
    void EscapeKey();
    void ReturnKey();

    SolvingCommands& solving_;
};

} // namespace kazoru
