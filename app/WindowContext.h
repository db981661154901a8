#pragma once

// The window as its feature rooms see it.
//
// TForm1 keeps what the specification names (its controls and handlers, the board model and
// its picture) and the menu bar. Every later feature is a room of its own (WindowRoom): it owns
// its commands and its state and reaches the window only through this interface:
//
//   Position()  the position: the board model (changes the user can take back go through
//               History().Record)
//   Display()   the screen: the repaint, the cursors and highlights
//   Status()    the status line
//   Runner()    the one way to run long work, with its wait
//   Boxes()     message boxes and file dialogs
//   Menus()     where a room puts its commands
//   Solving()   what solving keeps beside the position (givens, marks); part of every undo step
//
// and the few operations of the specified window that the rooms share, below.

#include <BoardModel.h>
#include <QString>
#include <SolvingState.h>
#include <functional>
#include <string_view>

class QWidget;

namespace kazoru {

namespace storage {
struct PuzzleLists;
}
class BoardDisplay;
class Dialogs;
class MenuBar;
class StatusLine;
class UndoHistory;
class WindowRoom;
class WorkRunner;

class WindowContext {
public:
    virtual ~WindowContext() = default;

    virtual BoardModel& Position() = 0;
    virtual BoardDisplay& Display() = 0;
    virtual StatusLine& Status() = 0;
    virtual WorkRunner& Runner() = 0;
    virtual UndoHistory& History() = 0;
    virtual class Dialogs& Boxes() = 0;
    virtual MenuBar& Menus() = 0;
    virtual SolvingState& Solving() = 0;
    // The window itself: the parent of the rooms, their actions and their docks.
    virtual QWidget& Widget() = 0;
    // A widget at the right of the status bar, beside the status line.
    virtual void AddStatusWidget(QWidget& widget) = 0;
    // A widget beside the board, at its right, as tall as the board's view.
    virtual void AddBesideBoard(QWidget& widget) = 0;

    // Runs a command inside the exception box; afterwards every room brings the states of its
    // commands up to date.
    virtual void RunHandler(const std::function<void()>& handler) = 0;
    // A room joins the rooms whose commands follow every handler (WindowRoom does this).
    virtual void AddRoom(WindowRoom& room) = 0;

    bool InAnswerView() { return (Position().Mode & AnswerViewMode) != 0; }
    bool InFrameEditing() { return (Position().Mode & FrameEditingMode) != 0; }
    bool InSolving() { return Solving().Active; }

    // Shows a whole new position as the resume does: the empty field first, then the position.
    virtual void ShowPosition(const storage::PuzzleLists& position) = 0;
    // Reads a puzzle file whole and shows its position as one undo step named stepText, as "再"
    // does; false, after telling the user, when the file holds no puzzle. A damaged file throws
    // and leaves the position as it was. alsoInStep runs inside the same step, after the
    // position is shown.
    virtual bool ResumeFrom(const QString& path, std::string_view stepText,
        const std::function<void()>& alsoInStep = {})
        = 0;
    // The template question ("データをクリアしますか？"); false when cancelled.
    virtual bool ConfirmClearing() = 0;
    // Scrolls the view to the middle of the field, where templates and text puzzles lie.
    virtual void CentreView() = 0;
    // Back from the answer view to the entered position, as "解" returns.
    virtual void LeaveAnswerView() = 0;
    // Ends frame editing, or starts it, as "枠" does.
    virtual void ToggleFrameEditing() = 0;
    // The cell cursor onto a covered cell, brought into view, as a pointer move there shows it.
    virtual void MoveCellCursor(int cell) = 0;
};

} // namespace kazoru
