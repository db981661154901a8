#include "Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace kazoru {

namespace {

int RunMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    return box.exec();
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
