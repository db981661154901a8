// 印刷… and 書き出し…: the page of what the board shows, the answer page in the answer view.

#include "MainWindow.h"
#include "QtText.h"
#include "WorkOnCopies.h"

#include <PageDrawing.h>
#include <PageExport.h>
#include <QFileInfo>
#include <QPrinter>
#include <Texts.h>
#include <stdexcept>
#include <string>

namespace kazoru {

namespace {

// Titled by the open file's name without folder and suffix; the footer gives the level of the
// entered position, or says that the answer shown is one of several.
PageContent WindowPage(
    const BoardModel& model, const QString& openFile, int level, bool severalSolutions)
{
    PageContent page = PageContentOf(model);
    if (!openFile.isEmpty())
        page.Title = QFileInfo(openFile).completeBaseName();
    page.Footer = severalSolutions
        ? ToQString(texts::SeveralSolutionsFooter)
        : QString::fromStdString(texts::Format(texts::LevelFooter, std::to_string(level)));
    return page;
}

QStringList ExportFilters()
{
    QStringList filters;
    for (const std::string_view filter : texts::ExportFilters)
        filters << ToQString(filter);
    return filters;
}

} // namespace

// The answer view's status comes back after the wait; in the normal view the cursor is gone and
// the status stays empty.
void TForm1::PreparePage(std::function<void(const PageContent&)> use)
{
    const QString answerStatus = InAnswerView() ? StatusBar1->Text() : QString();
    BeginWork(texts::PageWait);
    RunInBackground<int>(
        [position = model_](
            BackgroundWork::Job& job) { return EnteredLevel(position, job.CancelFlag()); },
        [this, answerStatus, use = std::move(use)](int& level) {
            StatusBar1->SetText(answerStatus);
            use(WindowPage(model_, openFile_, level, severalSolutionsShown_));
        });
}

void TForm1::PrintClick()
{
    PreparePage([this](const PageContent& page) {
        const bool printed = dialogs_.Print(
            [&page](QPrinter& printer) { return PrintPages(printer, std::span(&page, 1)); });
        if (!printed)
            throw std::runtime_error(std::string(texts::PrintFailed));
    });
}

// The file is chosen before the wait; its extension gives the format.
void TForm1::ExportClick()
{
    const QString path = dialogs_.ChooseSaveFile(ToQString(texts::ExportCaption), ExportFilters());
    if (path.isEmpty())
        return;
    PreparePage([path](const PageContent& page) { ExportPages(path, std::span(&page, 1)); });
}

} // namespace kazoru
