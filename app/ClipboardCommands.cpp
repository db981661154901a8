#include "ClipboardCommands.h"

#include "Dialogs.h"
#include "FileCommands.h"
#include "MenuBar.h"
#include "PageCommands.h"
#include "QtText.h"
#include "TextPuzzleImport.h"
#include "WorkRunner.h"

#include <LayoutText.h>
#include <PageContent.h>
#include <PageExport.h>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <TextPuzzle.h>
#include <Texts.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kazoru {

namespace {

// Enough for a sharp picture pasted into a document, small enough for any clipboard.
constexpr int ClipboardDpi = 150;

} // namespace

ClipboardCommands::ClipboardCommands(
    WindowContext& window, FileCommands& files, PageCommands& pages)
    : WindowRoom(window)
    , files_(files)
    , pages_(pages)
{
    window.Menus().AddSeparator(window.Menus().Edit);
    copy_ = AddCommand(window.Menus().Edit, texts::CopyItem, "Copy",
        { QKeySequence(Qt::CTRL | Qt::Key_C) }, [this] { Copy(); });
    paste_ = AddCommand(window.Menus().Edit, texts::PasteItem, "Paste",
        { QKeySequence(Qt::CTRL | Qt::Key_V) }, [this] { Paste(); });
}

// The text is taken at once; the picture follows when its page is ready.
void ClipboardCommands::Copy()
{
    const QString text = QString::fromStdString(
        storage::FormatPuzzleText(storage::TextPuzzleOf(window_.Position())));
    pages_.PreparePage([text](const PageContent& page) {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        data->setImageData(PageImage(page, ClipboardDpi));
        QGuiApplication::clipboard()->setMimeData(data.release());
    });
}

// The first puzzle of the text, its shape asked where the text leaves it open; bad text changes
// nothing and says where it failed.
void ClipboardCommands::Paste()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    std::optional<std::vector<storage::TextPuzzle>> puzzles;
    try {
        puzzles = ReadAnyForm(text, QString(), window_.Boxes());
    } catch (const storage::TextPuzzleError& error) {
        window_.Boxes().ShowError(ApplicationTitle(),
            QString::fromStdString(std::string(texts::PasteUnreadable) + PlaceOf(error)));
        return;
    }
    if (!puzzles)
        return;
    if (puzzles->empty())
        window_.Boxes().ShowError(ApplicationTitle(), ToQString(texts::PasteEmpty));
    else if (files_.MayReplacePosition())
        files_.ReplacePosition(puzzles->front(), texts::PasteStep);
}

// コピー takes what the board shows, as 印刷 does; 貼り付け replaces the entered position.
void ClipboardCommands::UpdateCommands()
{
    const bool idle = !window_.Runner().Running();
    copy_->setEnabled(idle && window_.Position().FramesEnd != 0);
    paste_->setEnabled(idle && !window_.InAnswerView());
}

} // namespace kazoru
