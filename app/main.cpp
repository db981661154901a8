// Starts Kazoru: one window, no arguments, no settings. An exception during start-up is shown
// in the exception box; the program always ends with 0.

#include "Dialogs.h"
#include "MainWindow.h"
#include "QtTranslation.h"

#include <QApplication>

int main(int, char** argv)
{
    // The program reads no arguments; the toolkit gets only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    kazoru::LoadQtTranslation(application);
    kazoru::MessageBoxDialogs dialogs;
    try {
        kazoru::TForm1 form(dialogs, QCoreApplication::applicationDirPath());
        form.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        kazoru::ShowException(dialogs, error);
    }
    return 0;
}
