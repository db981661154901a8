#pragma once

// The window's modal boxes and file dialogs behind one small interface, so that tests answer
// them without a modal loop.

#include <PuzzleMaker.h>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QPrinter;

namespace kazoru {

// A file chosen in a file dialog: its full path, empty when the dialog was cancelled, and the
// index of the name filter that was selected.
struct FileChoice {
    QString Path;
    int Filter = 0;
};

// The answers to "変更を保存しますか？".
enum class SaveChoice { Save, Discard, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A question with OK and Cancel; false only when the answer is Cancel.
    virtual bool Confirm(const QString& caption, const QString& text) = 0;
    // A plain message: OK button, no icon.
    virtual void Inform(const QString& caption, const QString& text) = 0;
    // An error message: error icon, OK button.
    virtual void ShowError(const QString& caption, const QString& text) = 0;
    // Whether to save the changes before they are lost: 保存, 保存しない or キャンセル.
    virtual SaveChoice AskToSave(const QString& caption, const QString& text) = 0;
    // The platform's beep, for a key that was refused.
    virtual void Beep() = 0;

    // A file to read, of one of the name filters ("Name (*.a *.b)"). An empty caption gives the
    // dialog Qt's own title. File dialogs open in the folder last used.
    virtual FileChoice ChooseOpenFile(const QString& caption, const QStringList& filters) = 0;
    // A file to write, of one of the name filters; a name without a suffix gets the first
    // suffix of the selected filter. An empty caption gives the dialog Qt's own title. Empty
    // when cancelled.
    virtual QString ChooseSaveFile(const QString& caption, const QStringList& filters) = 0;
    // A number 1..count, or 0 when cancelled.
    virtual int ChooseNumber(const QString& caption, const QString& label, int count) = 0;
    // One of items, by its index; -1 when cancelled.
    virtual int ChooseItem(const QString& caption, const QString& label, const QStringList& items)
        = 0;

    // A print preview, from whose print dialog the user prints or not. print draws the pages
    // on the printer it is given, the preview's or the chosen one, and says whether it could.
    // False when the printing failed.
    virtual bool Print(const std::function<bool(QPrinter&)>& print) = 0;

    // The level, symmetry and seed of a puzzle to make, starting from settings; false when
    // cancelled.
    virtual bool ChooseMakeSettings(maker::MakeSettings& settings) = 0;
};

// The boxes and Qt's own file dialogs on the screen, over the active window.
class MessageBoxDialogs final : public Dialogs {
public:
    bool Confirm(const QString& caption, const QString& text) override;
    void Inform(const QString& caption, const QString& text) override;
    void ShowError(const QString& caption, const QString& text) override;
    SaveChoice AskToSave(const QString& caption, const QString& text) override;
    void Beep() override;
    FileChoice ChooseOpenFile(const QString& caption, const QStringList& filters) override;
    QString ChooseSaveFile(const QString& caption, const QStringList& filters) override;
    int ChooseNumber(const QString& caption, const QString& label, int count) override;
    int ChooseItem(const QString& caption, const QString& label, const QStringList& items) override;
    bool Print(const std::function<bool(QPrinter&)>& print) override;
    bool ChooseMakeSettings(maker::MakeSettings& settings) override;
};

// The program file's name up to its first dot, every letter after the first in lower case:
// "Kazoru" for the executable Kazoru. The caption of the plain and the error boxes.
QString ApplicationTitle(const QString& programFileName);
QString ApplicationTitle();

// The exception box's text: the message, with "." appended when its last character sorts
// after ".".
QString ExceptionText(const QString& message);

// Shows an exception that escaped a handler or the start-up; the program then goes on.
void ShowException(Dialogs& dialogs, const std::exception& error);

} // namespace kazoru
