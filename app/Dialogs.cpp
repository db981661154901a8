#include "Dialogs.h"

#include "MakerDialog.h"
#include "QtText.h"
#include "Settings.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <Texts.h>
#include <memory>

namespace kazoru {

namespace {

// Where the file dialogs remember the folder last used.
const QString LastFolderKey = QStringLiteral("dialogs/lastFolder");
// Room in a box's title bar beside the caption: its icon and buttons.
constexpr int TitleBarRoom = 160;
// A file dialog large enough to show the files' names and dates.
constexpr QSize FileDialogSize { 760, 480 };

// A box never narrower than its caption needs, which a window manager would cut otherwise: the
// grid's last row gets a spacer of that width.
void FitCaption(QMessageBox& box)
{
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + TitleBarRoom;
    auto* grid = static_cast<QGridLayout*>(box.layout());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
        grid->rowCount(), 0, 1, grid->columnCount());
}

int RunMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    FitCaption(box);
    return box.exec();
}

QString LastFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return WindowSettings().value(LastFolderKey, documents).toString();
}

// Qt's own dialog in every desktop, so that it speaks Qt's translation, in the folder last used.
std::unique_ptr<QFileDialog> CreateFileDialog(const QString& caption, const QStringList& filters)
{
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), caption);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(filters);
    dialog->setDirectory(LastFolder());
    dialog->resize(FileDialogSize);
    return dialog;
}

// "kzx" of "Kazoru パズル (*.kzx *.KZX)".
QString FirstSuffix(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

QString ChosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString path = dialog.selectedFiles().value(0);
    WindowSettings().setValue(LastFolderKey, QFileInfo(path).absolutePath());
    return path;
}

} // namespace

bool MessageBoxDialogs::Confirm(const QString& caption, const QString& text)
{
    const int answer
        = RunMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok | QMessageBox::Cancel);
    return answer != QMessageBox::Cancel;
}

void MessageBoxDialogs::Inform(const QString& caption, const QString& text)
{
    RunMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
}

void MessageBoxDialogs::ShowError(const QString& caption, const QString& text)
{
    RunMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

SaveChoice MessageBoxDialogs::AskToSave(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, {}, QApplication::activeWindow());
    QPushButton* save = box.addButton(ToQString(texts::SaveChangesButton), QMessageBox::AcceptRole);
    QPushButton* discard
        = box.addButton(ToQString(texts::DiscardChangesButton), QMessageBox::DestructiveRole);
    box.addButton(ToQString(texts::CancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    FitCaption(box);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

void MessageBoxDialogs::Beep()
{
    QApplication::beep();
}

FileChoice MessageBoxDialogs::ChooseOpenFile(const QString& caption, const QStringList& filters)
{
    const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(caption, filters);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const QString path = ChosenFile(*dialog);
    return { path, static_cast<int>(filters.indexOf(dialog->selectedNameFilter())) };
}

QString MessageBoxDialogs::ChooseSaveFile(const QString& caption, const QStringList& filters)
{
    const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(caption, filters);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    QFileDialog* shown = dialog.get();
    QObject::connect(shown, &QFileDialog::filterSelected, shown,
        [shown](const QString& filter) { shown->setDefaultSuffix(FirstSuffix(filter)); });
    dialog->setDefaultSuffix(FirstSuffix(filters.value(0)));
    return ChosenFile(*dialog);
}

int MessageBoxDialogs::ChooseNumber(const QString& caption, const QString& label, int count)
{
    bool chosen = false;
    const int number = QInputDialog::getInt(
        QApplication::activeWindow(), caption, label, 1, 1, count, 1, &chosen);
    return chosen ? number : 0;
}

int MessageBoxDialogs::ChooseItem(
    const QString& caption, const QString& label, const QStringList& items)
{
    bool chosen = false;
    const QString item = QInputDialog::getItem(
        QApplication::activeWindow(), caption, label, items, 0, false, &chosen);
    return chosen ? static_cast<int>(items.indexOf(item)) : -1;
}

// The preview draws the pages at once; its print button opens the print dialog, and the pages
// are drawn again on the printer chosen there, after which the preview closes as accepted.
bool MessageBoxDialogs::Print(const std::function<bool(QPrinter&)>& print)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
    bool printed = true;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
        [&print, &printed](QPrinter* target) { printed = print(*target); });
    return preview.exec() != QDialog::Accepted || printed;
}

bool MessageBoxDialogs::ChooseMakeSettings(maker::MakeSettings& settings)
{
    MakerDialog dialog(settings, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.Settings();
    return true;
}

QString ApplicationTitle(const QString& programFileName)
{
    const QString name = programFileName.section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString ExceptionText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowException(Dialogs& dialogs, const std::exception& error)
{
    dialogs.ShowError(ApplicationTitle(), ExceptionText(QString::fromUtf8(error.what())));
}

} // namespace kazoru
