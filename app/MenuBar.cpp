#include "MenuBar.h"

#include "QtText.h"

#include <QMenu>
#include <Texts.h>

namespace kazoru {

MenuBar::MenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    CreateFileMenu();
    CreateEditMenu();
    CreatePuzzleMenu();
    CreateHelpMenu();
}

// A menu is a window of its own and inherits no font: it takes the bar's, which is the window's.
QMenu* MenuBar::AddMenu(std::string_view title)
{
    QMenu* menu = addMenu(ToQString(title));
    menu->setFont(font());
    return menu;
}

QAction* MenuBar::AddCommand(QMenu* menu, std::string_view text, const QList<QKeySequence>& keys)
{
    QAction* command = menu->addAction(ToQString(text));
    command->setShortcuts(keys);
    return command;
}

void MenuBar::CreateFileMenu()
{
    QMenu* fileMenu = AddMenu(texts::FileMenu);
    Open = AddCommand(fileMenu, texts::OpenItem, { QKeySequence(Qt::CTRL | Qt::Key_O) });
    Save = AddCommand(fileMenu, texts::SaveItem, { QKeySequence(Qt::CTRL | Qt::Key_S) });
    SaveAs = AddCommand(
        fileMenu, texts::SaveAsItem, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) });
    fileMenu->addSeparator();
    Import = AddCommand(fileMenu, texts::ImportItem);
    fileMenu->addSeparator();
    Print = AddCommand(fileMenu, texts::PrintItem, { QKeySequence(Qt::CTRL | Qt::Key_P) });
    Export = AddCommand(fileMenu, texts::ExportItem);
    fileMenu->addSeparator();
    Exit = AddCommand(fileMenu, texts::ExitItem, { QKeySequence(Qt::CTRL | Qt::Key_Q) });
}

void MenuBar::CreateEditMenu()
{
    QMenu* editMenu = AddMenu(texts::EditMenu);
    Undo = AddCommand(editMenu, texts::UndoItem, { QKeySequence(Qt::CTRL | Qt::Key_Z) });
    Redo = AddCommand(editMenu, texts::RedoItem,
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
}

void MenuBar::CreatePuzzleMenu()
{
    QMenu* puzzleMenu = AddMenu(texts::PuzzleMenu);
    Check = AddCommand(puzzleMenu, texts::CheckItem);
    CompleteAnswer = AddCommand(puzzleMenu, texts::CompleteAnswerItem);
    MakePuzzle = AddCommand(puzzleMenu, texts::MakePuzzleItem);
}

void MenuBar::CreateHelpMenu()
{
    QMenu* helpMenu = AddMenu(texts::HelpMenu);
    HowTo = AddCommand(helpMenu, texts::HowToItem, { QKeySequence(Qt::Key_F1) });
    About = AddCommand(helpMenu, texts::AboutItem);
}

} // namespace kazoru
