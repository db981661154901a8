#pragma once

// TForm1, the main window. It owns the whole puzzle state (the board model, the board picture
// and what the screen shows), lays out the controls under their names and binds each to its
// handler. Every handler runs to completion on the GUI thread; an exception that escapes one
// is shown in the exception box and the program goes on.
//
// Beside the controls: the menu bar above the client area, the keyboard, undo and redo of the
// entered position, and the background runner for work that can take long. While such work
// runs, only Escape (which cancels it), 終了 and the close box act.

#include "BackgroundWork.h"
#include "CellNavigation.h"
#include "Dialogs.h"
#include "MenuBar.h"
#include "PaintBox.h"
#include "PopupMenu.h"
#include "StatusBar.h"

#include <BoardDisplay.h>
#include <BoardModel.h>
#include <BoardPicture.h>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QFrame;
class QPushButton;
class QScrollArea;
class QToolButton;
class QUndoStack;

namespace kazoru {

namespace storage {
struct PuzzleLists;
}
struct CompleteAnswer;
struct PageContent;
struct SearchResult;

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    // The puzzle file lives in programDirectory, or in the user's data directory when that
    // cannot be written.
    TForm1(Dialogs& dialogs, QString programDirectory);
    ~TForm1() override;

    const BoardModel& Model() const { return model_; }
    bool WorkRunning() const { return work_.Running(); }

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
    void OpenClick();
    void OverwriteClick();
    void SaveAsClick();
    void ImportClick();
    void MakePuzzleClick();
    void ExitClick();
    void PrintClick();
    void ExportClick();
    void UndoClick();
    void RedoClick();
    void CheckClick();
    void CompleteAnswerClick();
    void HowToClick();
    void AboutClick();

    // Building the window
    void CreateControls();
    void CreatePanels();
    void CreateCommandButtons();
    void CreateDigitButtons();
    void CreatePopupMenu();
    void CreateMenuBar();
    void SetTabOrder();
    void ConnectHandlers();
    void ConnectMenuBar();
    void ConnectScrollBars();
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());
    // Runs a handler inside the exception box, then brings the commands' states up to date.
    void RunHandler(const std::function<void()>& handler);
    void UpdateCommands();

    // Pointer input and digits
    void OfferPopupMenu(int value);
    void ShowPopupMenu(QPoint pos, QPoint globalPos);
    void MoveCursor(int target);
    void SelectDigit(int digit);
    void EnterDigit(int digit);
    void ToggleFrame(std::int32_t pos);
    void FollowPointerAfterScroll();

    // Keyboard
    void CreateKeyActions();
    void AddKeyAction(const QList<QKeySequence>& keys, std::function<void()> handler);
    void ArrowKey(Direction direction);
    void ScrollCellIntoView(int cell);
    void DigitKey(int digit);
    void EscapeKey();
    void ReturnKey();

    // Modes
    bool InFrameEditing() const { return (model_.Mode & FrameEditingMode) != 0; }
    bool InAnswerView() const { return (model_.Mode & AnswerViewMode) != 0; }
    void EnterAnswerView();
    void LeaveAnswerView();
    void SetEditingControlsVisible(bool visible);
    void BeginWork(std::string_view waitText);
    void EndWork();
    void ShowWorkWait(bool waiting);
    // Runs work on the background runner; when it ends uncancelled, the window leaves the wait
    // and finished gets the result, on the GUI thread inside the exception box.
    template <typename Result>
    void RunInBackground(
        std::function<Result(BackgroundWork::Job&)> work, std::function<void(Result&)> finished);
    void StartSolve();
    void ReturnFromCancelledWork();

    // The complete search's answers
    void ShowSolutionCount(const SearchResult& result);
    void ShowCompleteAnswer(const CompleteAnswer& answer);

    // Printed and exported pages: the page of what the board shows, with its level, which a
    // rating solve on the background runner finds, handed to use.
    void PreparePage(std::function<void(const PageContent&)> use);

    // Undo and redo: AsStep runs a command that may change the entered position and, when it
    // did, records it as one step named text.
    void AsStep(const QString& text, const std::function<void()>& command);
    void RestorePosition(const storage::PuzzleLists& position);

    // Making a puzzle for the current frames
    void StartMaking();
    void TakeMadePuzzle(const std::vector<std::int32_t>& frames, const maker::MadePuzzle& made);
    void ShowMakerWait(bool waiting);
    void ShowMakerProgress(int done, int total);

    // Templates and puzzle files
    void ResetPuzzleAndPaint();
    void ApplyTemplate(int number);
    bool ConfirmClearing();
    void CentreView();
    QString PuzzleFile() const;
    bool ResumeFrom(const QString& path, std::string_view stepText);
    void ShowPosition(const storage::PuzzleLists& position);
    void SetOpenFile(const QString& path);

    Dialogs& dialogs_;
    const QString programDirectory_;
    BoardPicture picture_;
    BoardModel model_ { picture_ };
    std::unique_ptr<BoardDisplay> display_;
    // Hidden in answer view, in the order in which both directions treat them.
    std::array<QWidget*, 18> editingControls_ {};
    QUndoStack* undoStack_ = nullptr;
    // After the state it reports to, so that it goes first: it waits for its threads and calls
    // nobody back.
    BackgroundWork work_;
    // The file last opened or saved through the file menu; empty when none is open.
    QString openFile_;
    // The answer view shows one of several solutions that the complete search found.
    bool severalSolutionsShown_ = false;
    // The maker dialog starts from the settings last used.
    maker::MakeSettings makeSettings_;
};

template <typename Result>
void TForm1::RunInBackground(
    std::function<Result(BackgroundWork::Job&)> work, std::function<void(Result&)> finished)
{
    work_.Start<Result>(
        std::move(work),
        [this, finished = std::move(finished)](BackgroundWork::Outcome<Result>& outcome) {
            RunHandler([this, &finished, &outcome] {
                EndWork();
                finished(outcome.Get());
            });
        },
        [this] { RunHandler([this] { ReturnFromCancelledWork(); }); });
}

} // namespace kazoru
