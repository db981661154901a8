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

void MenuBar::CreateHelpMenu()
{
    helpMenu_ = AddMenu(texts::HelpMenu);
    HowTo = AddCommand(helpMenu_, texts::HowToItem, { QKeySequence(Qt::Key_F1) });
    About = AddCommand(helpMenu_, texts::AboutItem);
}

void MenuBar::AddFileSection(std::initializer_list<QAction*> commands)
{
    fileMenu_->insertSeparator(exitSection_);
    for (QAction* command : commands)
        fileMenu_->insertAction(exitSection_, command);
}

QMenu* MenuBar::PuzzleMenu()
{
    if (puzzleMenu_ == nullptr) {
        puzzleMenu_ = new QMenu(ToQString(texts::PuzzleMenu), this);
        puzzleMenu_->setFont(font());
        insertMenu(helpMenu_->menuAction(), puzzleMenu_);
    }
    return puzzleMenu_;
}

} // namespace kazoru
