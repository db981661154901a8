#pragma once

// TForm1, the main window. It owns the whole puzzle state (the board model, the board picture
// and what the screen shows), lays out the controls under their names and binds each to its
// handler. Every handler runs to completion on the GUI thread; an exception that escapes one
// is shown in the exception box and the program goes on.

#include "Dialogs.h"
#include "PaintBox.h"
#include "PopupMenu.h"
#include "StatusBar.h"

#include <BoardDisplay.h>
#include <BoardModel.h>
#include <BoardPicture.h>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

class QAction;
class QFrame;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace kazoru {

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    // The puzzle file lives in programDirectory, or in the user's data directory when that
    // cannot be written.
    TForm1(Dialogs& dialogs, QString programDirectory);
    ~TForm1() override;

    const BoardModel& Model() const { return model_; }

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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

    // Building the window
    void CreateControls();
    void CreatePanels();
    void CreateCommandButtons();
    void CreateDigitButtons();
    void CreatePopupMenu();
    void SetTabOrder();
    void ConnectHandlers();
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());
    template <typename Handler> void RunHandler(Handler&& handler);

    // Pointer input and digits
    void OfferPopupMenu(int value);
    void ShowPopupMenu(QPoint globalPos);
    void MoveCursor(int target);
    void SelectDigit(int digit);
    void EnterDigit(int digit);
    void ToggleFrame(std::int32_t pos);

    // Modes
    bool InFrameEditing() const { return (model_.Mode & FrameEditingMode) != 0; }
    bool InAnswerView() const { return (model_.Mode & AnswerViewMode) != 0; }
    void EnterAnswerView();
    void SolveShowingTheWait();
    void LeaveAnswerView();
    void SetEditingControlsVisible(bool visible);

    // Templates and the puzzle file
    void ApplyTemplate(int number);
    bool ConfirmClearing();
    void CentreView();
    QString PuzzleFile() const;

    Dialogs& dialogs_;
    const QString programDirectory_;
    BoardPicture picture_;
    BoardModel model_ { picture_ };
    std::unique_ptr<BoardDisplay> display_;
    // Hidden in answer view, in the order in which both directions treat them.
    std::array<QWidget*, 18> editingControls_ {};
};

} // namespace kazoru
