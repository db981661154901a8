#include "MenuBar.h"

#include "QtText.h"

#include <QMenu>
#include <Texts.h>

namespace kazoru {

MenuBar::MenuBar(QWidget* parent)
    : QMenuBar(parent)
    , File(AddMenu(texts::FileMenu))
    , Edit(AddMenu(texts::EditMenu))
    , View(AddMenu(texts::ViewMenu))
    , Puzzle(AddMenu(texts::PuzzleMenu))
    , Help(AddMenu(texts::HelpMenu))
{
    fileEnd_ = File->addSeparator();
    Exit = File->addAction(ToQString(texts::ExitItem));
    Exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Exit->setObjectName(QStringLiteral("Exit"));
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
    auto* command = new QAction(ToQString(text), menu);
    command->setShortcuts(keys);
    menu->insertAction(menu == File ? fileEnd_ : nullptr, command);
    return command;
}

void MenuBar::AddSeparator(QMenu* menu)
{
    menu->insertSeparator(menu == File ? fileEnd_ : nullptr);
}

} // namespace kazoru
