#pragma once

// The Qt application that drawing pages needs (fonts), on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise, so that kazoru-solve draws without a display. While it
// lives, Qt's note that XDG_RUNTIME_DIR is not set stays off standard error: the tool never
// uses that folder, and its standard error is for its own messages.

#include <QGuiApplication>
#include <QtMessageHandler>
#include <memory>
#include <string>

namespace kazoru::cli {

class PageApplication {
public:
    PageApplication();
    ~PageApplication();
    PageApplication(const PageApplication&) = delete;
    PageApplication& operator=(const PageApplication&) = delete;

private:
    QtMessageHandler previousHandler_;
    // Qt reads none of our arguments, and holds on to these while the application lives.
    std::string programName_;
    int argumentCount_ = 1;
    char* arguments_[2];
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace kazoru::cli
