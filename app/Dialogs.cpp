#include "Dialogs.h"

#include "MakerDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <memory>

namespace kazoru {

namespace {

int RunMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    return box.exec();
}

// Qt's own dialog in every desktop, so that it speaks Qt's translation.
std::unique_ptr<QFileDialog> CreateFileDialog(const QString& caption, const QStringList& filters)
{
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), caption);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(filters);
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
    return dialog.selectedFiles().value(0);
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
