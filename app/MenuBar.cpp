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
    fileMenu_ = AddMenu(texts::FileMenu);
    Open = AddCommand(fileMenu_, texts::OpenItem, { QKeySequence(Qt::CTRL | Qt::Key_O) });
    Save = AddCommand(fileMenu_, texts::SaveItem, { QKeySequence(Qt::CTRL | Qt::Key_S) });
    SaveAs = AddCommand(
        fileMenu_, texts::SaveAsItem, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) });
    fileMenu_->addSeparator();
    Import = AddCommand(fileMenu_, texts::ImportItem);
    fileMenu_->addSeparator();
    Print = AddCommand(fileMenu_, texts::PrintItem, { QKeySequence(Qt::CTRL | Qt::Key_P) });
    Export = AddCommand(fileMenu_, texts::ExportItem);
    exitSection_ = fileMenu_->addSeparator();
    Exit = AddCommand(fileMenu_, texts::ExitItem, { QKeySequence(Qt::CTRL | Qt::Key_Q) });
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
    puzzleMenu_ = AddMenu(texts::PuzzleMenu);
    Check = AddCommand(puzzleMenu_, texts::CheckItem);
    CompleteAnswer = AddCommand(puzzleMenu_, texts::CompleteAnswerItem);
}

void MenuBar::CreateHelpMenu()
{
    QMenu* helpMenu = AddMenu(texts::HelpMenu);
    HowTo = AddCommand(helpMenu, texts::HowToItem, { QKeySequence(Qt::Key_F1) });
    About = AddCommand(helpMenu, texts::AboutItem);
}

void MenuBar::AddFileSection(std::initializer_list<QAction*> commands)
{
    fileMenu_->insertSeparator(exitSection_);
    for (QAction* command : commands)
        fileMenu_->insertAction(exitSection_, command);
}

void MenuBar::AddPuzzleCommands(std::initializer_list<QAction*> commands)
{
    for (QAction* command : commands)
        puzzleMenu_->addAction(command);
}

} // namespace kazoru
