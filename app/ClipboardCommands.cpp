#include "ClipboardCommands.h"

#include "Dialogs.h"
#include "FileCommands.h"
#include "MenuBar.h"
#include "PageCommands.h"
#include "QtText.h"
#include "WorkRunner.h"

#include <LayoutText.h>
#include <PageContent.h>
#include <PageExport.h>
#include <PuzzleText.h>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <TextPuzzle.h>
#include <Texts.h>
#include <memory>
#include <string>

namespace kazoru {

namespace {

// Enough for a sharp picture pasted into a document, small enough for any clipboard.
constexpr int ClipboardDpi = 150;

QString UnreadableText(const storage::TextPuzzleError& error)
{
    std::string text(texts::PasteUnreadable);
    const std::string line = std::to_string(error.Line());
    if (error.Column() > 0)
        text += texts::Format(
            texts::Format(texts::PasteAtColumn, line), std::to_string(error.Column()));
    else if (error.Line() > 0)
        text += texts::Format(texts::ImportAtLine, line);
    return QString::fromStdString(text);
}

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

// The first puzzle of the text; bad text changes nothing and says where it failed.
void ClipboardCommands::Paste()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    std::vector<storage::TextPuzzle> puzzles;
    try {
        puzzles = storage::ReadPuzzleText(std::string_view(text));
    } catch (const storage::TextPuzzleError& error) {
        window_.Boxes().ShowError(ApplicationTitle(), UnreadableText(error));
        return;
    }
    if (puzzles.empty()) {
        window_.Boxes().ShowError(ApplicationTitle(), ToQString(texts::PasteEmpty));
        return;
    }
    if (files_.MayReplacePosition())
        files_.ReplacePosition(puzzles.front(), texts::PasteStep);
}

// コピー takes what the board shows, as 印刷 does; 貼り付け replaces the entered position.
void ClipboardCommands::UpdateCommands()
{
    const bool idle = !window_.Runner().Running();
    copy_->setEnabled(idle && window_.Position().FramesEnd != 0);
    paste_->setEnabled(idle && !window_.InAnswerView());
}

} // namespace kazoru
