// Which handler each control's event runs, and the exception box around every handler.

#include "MainWindow.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace kazoru {

// Every handler runs inside this: an exception must not cross the event loop, and the user
// sees it in the exception box like any other failed command. Whatever the handler changed,
// the menu items follow.
void TForm1::RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(dialogs_, error);
    }
    UpdateCommands();
}

template <typename Sender, typename Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)())
{
    connect(sender, signal, this,
        [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
}

void TForm1::ConnectHandlers()
{
    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, DigitCount + 1> DigitButtonHandlers { &TForm1::B0Click,
        &TForm1::B1Click, &TForm1::B2Click, &TForm1::B3Click, &TForm1::B4Click, &TForm1::B5Click,
        &TForm1::B6Click, &TForm1::B7Click, &TForm1::B8Click, &TForm1::B9Click };
    static constexpr std::array<Handler, DigitCount + 1> DigitItemHandlers { &TForm1::K0Click,
        &TForm1::K1Click, &TForm1::K2Click, &TForm1::K3Click, &TForm1::K4Click, &TForm1::K5Click,
        &TForm1::K6Click, &TForm1::K7Click, &TForm1::K8Click, &TForm1::K9Click };

    Bind(BSave, &QPushButton::clicked, &TForm1::BSaveClick);
    Bind(BLoad, &QPushButton::clicked, &TForm1::BLoadClick);
    Bind(BWaku, &QPushButton::clicked, &TForm1::BWakuClick);
    Bind(SBWaku1, &QToolButton::clicked, &TForm1::SBWaku1Click);
    Bind(SBWaku2, &QToolButton::clicked, &TForm1::SBWaku2Click);
    Bind(SBWaku3, &QToolButton::clicked, &TForm1::SBWaku3Click);
    Bind(SBWaku4, &QToolButton::clicked, &TForm1::SBWaku4Click);
    Bind(BAuto, &QPushButton::clicked, &TForm1::BAutoClick);
    Bind(BInit, &QPushButton::clicked, &TForm1::BInitClick);
    for (int digit = 0; digit <= DigitCount; ++digit) {
        Bind(B[digit], &QPushButton::clicked, DigitButtonHandlers[digit]);
        Bind(K[digit], &QAction::triggered, DigitItemHandlers[digit]);
    }
    // The screen image keeps what was drawn on it, so the board is painted when the paint box
    // first shows, and paint events only copy the image.
    Bind(PaintBox1, &PaintBox::Shown, &TForm1::PBPaint);
    connect(PaintBox1, &PaintBox::MouseMoved, this,
        [this](int x, int y) { RunHandler([=, this] { PB1Move(x, y); }); });
    connect(
        PaintBox1, &PaintBox::MouseReleased, this, [this](Qt::MouseButton button, int x, int y) {
            RunHandler([=, this] { PB1Up(button, x, y); });
        });
    connect(PaintBox1, &PaintBox::ContextMenuRequested, this, [this](QPoint pos, QPoint globalPos) {
        RunHandler([=, this] { ShowPopupMenu(pos, globalPos); });
    });
    ConnectScrollBars();
    ConnectMenuBar();
}

void TForm1::ConnectScrollBars()
{
    for (QScrollBar* bar : { ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar() }) {
        connect(bar, &QScrollBar::actionTriggered, this,
            [this] { RunHandler([this] { FollowPointerAfterScroll(); }); });
    }
}

void TForm1::ConnectMenuBar()
{
    Bind(MainMenu->Open, &QAction::triggered, &TForm1::OpenClick);
    Bind(MainMenu->Save, &QAction::triggered, &TForm1::OverwriteClick);
    Bind(MainMenu->SaveAs, &QAction::triggered, &TForm1::SaveAsClick);
    Bind(MainMenu->Import, &QAction::triggered, &TForm1::ImportClick);
    Bind(MainMenu->Print, &QAction::triggered, &TForm1::PrintClick);
    Bind(MainMenu->Export, &QAction::triggered, &TForm1::ExportClick);
    Bind(MainMenu->MakePuzzle, &QAction::triggered, &TForm1::MakePuzzleClick);
    connect(&work_, &BackgroundWork::Progress, this, &TForm1::ShowMakerProgress);
    Bind(MainMenu->Exit, &QAction::triggered, &TForm1::ExitClick);
    Bind(MainMenu->Undo, &QAction::triggered, &TForm1::UndoClick);
    Bind(MainMenu->Redo, &QAction::triggered, &TForm1::RedoClick);
    Bind(MainMenu->Check, &QAction::triggered, &TForm1::CheckClick);
    Bind(MainMenu->CompleteAnswer, &QAction::triggered, &TForm1::CompleteAnswerClick);
    Bind(MainMenu->HowTo, &QAction::triggered, &TForm1::HowToClick);
    Bind(MainMenu->About, &QAction::triggered, &TForm1::AboutClick);
}

} // namespace kazoru
