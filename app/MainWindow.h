#pragma once

// TForm1, the main window. It owns the whole puzzle state (the board model, the board picture
// and what the screen shows), lays out the controls under their names and binds each to its
// handler. Every handler runs to completion on the GUI thread; an exception that escapes one
// is shown in the exception box and the program goes on.
//
// Beside the controls: the menu bar above the client area, and the rooms of the later
// features, each of which owns its commands and state and reaches the window through
// WindowContext (app/README.md draws who owns what). While long work runs on the runner, only
// Escape (which cancels it), 終了 and the close box act.

#include "Dialogs.h"
#include "MenuBar.h"
#include "PaintBox.h"
#include "PopupMenu.h"
#include "StatusBar.h"
#include "WindowContext.h"

#include <BoardDisplay.h>
#include <BoardModel.h>
#include <BoardPicture.h>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace kazoru {

class FileCommands;
class SolutionCommands;
class WaitDisplay;

class TForm1 final : public QWidget, private WindowContext {
    Q_OBJECT

public:
    // The puzzle file lives in programDirectory, or in the user's data directory when that
    // cannot be written.
    TForm1(class Dialogs& dialogs, QString programDirectory);
    ~TForm1() override;

    const BoardModel& Model() const { return model_; }
    // What solving keeps, and what the window last handed the display to draw over the board.
    const SolvingState& SolvingKept() const { return solving_; }
    const BoardOverlay& Overlay() const { return display_->Overlay(); }
    bool WorkRunning() const;

    // The controls, under their names in the layout. B[k] is button Bk, K[k] menu item Kk.
    QFrame* Panel1 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* BSave = nullptr;
    QPushButton* BLoad = nullptr;
    QPushButton* BWaku = nullptr;
    QToolButton* SBWaku1 = nullptr;
    QToolButton* SBWaku2 = nullptr;
    QToolButton* SBWaku3 = nullptr;
    QToolButton* SBWaku4 = nullptr;
    QPushButton* BAuto = nullptr;
    QPushButton* BInit = nullptr;
    std::array<QPushButton*, DigitCount + 1> B {};
    QScrollArea* ScrollBox1 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    std::array<QAction*, DigitCount + 1> K {};
    QAction* N1 = nullptr;
    MenuBar* MainMenu = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Building and wiring: the controls, each control's event to its handler, and the rooms of
    // the later features.
    void CreateControls();
    void ConnectHandlers();
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());
    void CreateRooms();

    // Handlers
    void FormCreat();
    void FormClose(QCloseEvent* event);
    void BInitClick();
    void PBPaint();
    void BWakuClick();
    void PB1Move(int x, int y);
    void PB1Up(Qt::MouseButton button, int x, int y);
    void B0Click() { SelectDigit(0); }
    void B1Click() { SelectDigit(1); }
    void B2Click() { SelectDigit(2); }
    void B3Click() { SelectDigit(3); }
    void B4Click() { SelectDigit(4); }
    void B5Click() { SelectDigit(5); }
    void B6Click() { SelectDigit(6); }
    void B7Click() { SelectDigit(7); }
    void B8Click() { SelectDigit(8); }
    void B9Click() { SelectDigit(9); }
    void K0Click() { EnterDigit(0); }
    void K1Click() { EnterDigit(1); }
    void K2Click() { EnterDigit(2); }
    void K3Click() { EnterDigit(3); }
    void K4Click() { EnterDigit(4); }
    void K5Click() { EnterDigit(5); }
    void K6Click() { EnterDigit(6); }
    void K7Click() { EnterDigit(7); }
    void K8Click() { EnterDigit(8); }
    void K9Click() { EnterDigit(9); }
    void BAutoClick();
    void BSaveClick();
    void BLoadClick();
    void SBWaku1Click() { ApplyTemplate(1); }
    void SBWaku2Click() { ApplyTemplate(2); }
    void SBWaku3Click() { ApplyTemplate(3); }
    void SBWaku4Click() { ApplyTemplate(4); }

    // What the handlers do: pointer input and digits, frames and templates, the answer view
    void SelectDigit(int digit);
    void EnterDigit(int digit);
    void MoveCursor(int target);
    void OfferPopupMenu(int value);
    void ShowPopupMenu(QPoint pos, QPoint globalPos);
    void FollowPointerAfterScroll();
    void ToggleFrame(std::int32_t pos);
    void ApplyTemplate(int number);
    void EnterAnswerView();
    void LeaveAnswerView() override;
    void ResetPuzzleAndPaint();
    QString PuzzleFile() const;

    // WindowContext: what the rooms reach
    BoardModel& Position() override { return model_; }
    BoardDisplay& Display() override { return *display_; }
    StatusLine& Status() override { return *StatusBar1; }
    WorkRunner& Runner() override { return *runner_; }
    UndoHistory& History() override { return *history_; }
    class Dialogs& Boxes() override { return dialogs_; }
    MenuBar& Menus() override { return *MainMenu; }
    SolvingState& Solving() override { return solving_; }
    QWidget& Widget() override { return *this; }
    void AddStatusWidget(QWidget& widget) override;
    void AddBesideBoard(QWidget& widget) override;
    void RunHandler(const std::function<void()>& handler) override;
    void AddRoom(WindowRoom& room) override { rooms_.push_back(&room); }
    void ShowPosition(const storage::PuzzleLists& position) override;
    bool ResumeFrom(const QString& path, std::string_view stepText,
        const std::function<void()>& alsoInStep) override;
    bool ConfirmClearing() override;
    void CentreView() override;
    void ToggleFrameEditing() override { BWakuClick(); }
    void MoveCellCursor(int cell) override;

    class Dialogs& dialogs_;
    const QString programDirectory_;
    BoardPicture picture_;
    BoardModel model_ { picture_ };
    SolvingState solving_;
    std::unique_ptr<BoardDisplay> display_;
    std::unique_ptr<WaitDisplay> wait_;

    // The rooms, children of the window, each made by one line of CreateRooms; these are the
    // ones the handlers call.
    std::vector<WindowRoom*> rooms_;
    WorkRunner* runner_ = nullptr;
    UndoHistory* history_ = nullptr;
    FileCommands* files_ = nullptr;
    SolutionCommands* solutions_ = nullptr;
};

} // namespace kazoru
