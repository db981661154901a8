#pragma once

// The window's modal boxes behind one small interface, so that tests answer them without a
// modal loop.

#include <QString>
#include <exception>

namespace kazoru {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A question with OK and Cancel; false only when the answer is Cancel.
    virtual bool Confirm(const QString& caption, const QString& text) = 0;
    // A plain message: OK button, no icon.
    virtual void Inform(const QString& caption, const QString& text) = 0;
    // An error message: error icon, OK button.
    virtual void ShowError(const QString& caption, const QString& text) = 0;
};

// The boxes on the screen, centred over the active window.
class MessageBoxDialogs final : public Dialogs {
public:
    bool Confirm(const QString& caption, const QString& text) override;
    void Inform(const QString& caption, const QString& text) override;
    void ShowError(const QString& caption, const QString& text) override;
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
